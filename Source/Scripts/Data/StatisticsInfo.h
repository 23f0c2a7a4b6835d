/*
 * Keeps four counters that start at 0 and go up by one per call, each announcing its new value
 * through its own event. No method here lowers a counter or sets it to a given number.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Data/ExtinguishingArgs.h"
#include "Tornel/Patterns/MemberList.h"

namespace Cinder {

/// The player's lifetime counters. Each event passes the new count.
class StatisticsInfo {
public:
    Event<int> OnPeopleSaved;
    Event<int> OnImprovesCountIncrease;
    Event<int> OnExtinguishedZonesCountIncrease;
    Event<int, ExtinguishingArgs> OnExtinguishedFireSourcesCountIncrease;

    int SavedPeopleCount() const { return savedPeopleCount; }
    int ImprovesCount() const { return improvesCount; }
    int ExtinguishedZonesCount() const { return extinguishedZonesCount; }
    int ExtinguishedFireSourcesCount() const { return extinguishedFireSourcesCount; }

    // The count is stored before the event goes out, so a listener that calls the getter already
    // finds the new number: 1 after the first rescue.
    void IncreaseSavedPeople() { OnPeopleSaved.Raise(++savedPeopleCount); }
    void IncreaseImproveCount() { OnImprovesCountIncrease.Raise(++improvesCount); }
    void IncreaseExtinguishedZonesCount() { OnExtinguishedZonesCountIncrease.Raise(++extinguishedZonesCount); }
    // The arguments are only handed on to the listeners; nothing of them is kept in the counters.
    void IncreaseExtinguishedFireSourcesCount(ExtinguishingArgs args) {
        OnExtinguishedFireSourcesCountIncrease.Raise(++extinguishedFireSourcesCount, args);
    }

    // Gives the visitor access to the private fields, so values can be loaded without raising the
    // events.
    template <class Visitor>
    void ListMembers(Visitor& member) {
        member("savedPeopleCount", savedPeopleCount, Tornel::CountRange);
        member("improvesCount", improvesCount, Tornel::CountRange);
        member("extinguishedZonesCount", extinguishedZonesCount, Tornel::CountRange);
        member("extinguishedFireSourcesCount", extinguishedFireSourcesCount, Tornel::CountRange);
    }

private:
    int savedPeopleCount = 0;
    int improvesCount = 0;
    int extinguishedZonesCount = 0;
    int extinguishedFireSourcesCount = 0;
};

}  // namespace Cinder
