/*
 * Holds a current value and a count of improvements, each changed through a setter that raises two
 * events, one of them with the identifier for listeners that watch several characteristics.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Data/CharacteristicID.h"
#include "Tornel/Patterns/MemberList.h"

namespace Cinder {

/// One upgradable value of a body's equipment. The setters raise their events even for an unchanged value.
class Characteristic {
public:
    Characteristic() = default;
    Characteristic(float value, Cinder::CharacteristicID id) : CharacteristicID(id), currentValue(value) {}

    Cinder::CharacteristicID CharacteristicID{};

    Event<float> OnValueChange;
    Event<Cinder::CharacteristicID, float> OnValueChangeWithID;
    Event<int> OnImprove;
    Event<Cinder::CharacteristicID, int> OnImproveWithID;

    float CurrentValue() const { return currentValue; }
    void SetCurrentValue(float value);
    int ImprovesCount() const { return improvesCount; }
    void SetImprovesCount(int count);

    // Lets a characteristic be passed straight to code that takes a float.
    operator float() const { return currentValue; }

    // The members are handed over directly, not through the setters, so filling them in here
    // raises no events. The events themselves are not listed.
    template <class Visitor>
    void ListMembers(Visitor& member) {
        member("currentValue", currentValue);
        member("improvesCount", improvesCount, Tornel::CountRange);
        member("CharacteristicID", CharacteristicID);
    }

private:
    float currentValue = 0;
    int improvesCount = 0;
};

}  // namespace Cinder
