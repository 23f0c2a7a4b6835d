/*
 * Defines the goals a mission can set: fires put out in one way, growth of a lifetime statistic,
 * and one improvement. The statistic goals share their logic in a base class whose final overrides
 * call back into small hooks for the target, the current total and the event to watch. The visitor
 * templates name the members that go into the saved record.
 */
#pragma once

#include "Scripts/Data/CurrentControl.h"
#include "Scripts/Data/ExtinguishingArgs.h"
#include "Scripts/Missions/MissionConditionBase.h"

namespace Cinder {

class UnlockableZoneComponent;

/// Put out so many fires in one particular way.
class ExtinguishFewFireSourcesSpecificCondition final : public MissionConditionBase {
public:
    int targetFireSourcesCount = 1;
    ExtinguishingType extinguishingType = ExtinguishingType::Player;

    void Initialize(const MissionArgs& args) override;
    float GetCompleteProgress() const override;
    void ClearEvents() override;

    template <class Visitor>
    void ListMembers(Visitor& member) {
        // The quoted name is the key in the saved record, so a new name would no longer match
        // progress already stored.
        member(Tornel::Property{"FireSourcesCounter"}, FireSourcesCounter, Tornel::CountRange);
        MissionConditionBase::ListMembers(member);
    }

private:
    void OnClearMissionData() override { FireSourcesCounter = 0; }
    void OnFireOut(int count, ExtinguishingArgs args);
    void TryComplete();

    int FireSourcesCounter = 0;
};

/// Raise one of the player's lifetime counters by so much, or with `absoluteCounter` to so much.
class StatisticCondition : public MissionConditionBase {
public:
    bool absoluteCounter = false;

    void Initialize(const MissionArgs& args) final;
    float GetCompleteProgress() const final;
    void ClearEvents() final;

    template <class Visitor>
    void ListMembers(Visitor& member) {
        member(Tornel::Property{startCountName}, startCount, Tornel::CountRange);
        MissionConditionBase::ListMembers(member);
    }

protected:
    // Only a view is kept, so the name must outlive the condition; the derived classes pass string
    // literals.
    explicit StatisticCondition(std::string_view storedName) : startCountName(storedName) {}

private:
    virtual int Target() const = 0;
    virtual int Total() const = 0;
    // Must be the event raised when Total changes, since the goal is checked only in Initialize
    // and when this fires.
    virtual Event<int>& OnTotalChange() const = 0;

    // Initialize replaces this zero with a new baseline when the goal is relative.
    void OnClearMissionData() final { startCount = 0; }
    // With a baseline of 40 and a total of 43 this gives 3, or 43 when the goal is absolute.
    int Counted() const { return absoluteCounter ? Total() : Total() - startCount; }
    void TryComplete();

    std::string_view startCountName;
    int startCount = 0;
};

class ExtinguishFewZonesCondition final : public StatisticCondition {
public:
    ExtinguishFewZonesCondition() : StatisticCondition("StartZonesCount") {}

    int targetZonesCount = 1;

private:
    int Target() const override { return targetZonesCount; }
    int Total() const override;
    Event<int>& OnTotalChange() const override;
};

class SavePeoplesCondition final : public StatisticCondition {
public:
    SavePeoplesCondition() : StatisticCondition("StartPeoplesCount") {}

    int targetPeoplesCount = 1;

    /// How many people are trapped in a zone of the city.
    static int CalculateCommonSavePeoplesCount(const UnlockableZoneComponent& zone);

private:
    int Target() const override { return targetPeoplesCount; }
    int Total() const override;
    Event<int>& OnTotalChange() const override;
};

/// Buy one improvement for a body.
class ImproveCharacterCondition final : public MissionConditionBase {
public:
    // Must not change between Initialize and ClearEvents, because both look up the event through
    // it.
    CurrentControl targetImprovePlayer = CurrentControl::Running_Player;

    void Initialize(const MissionArgs& args) override;
    float GetCompleteProgress() const override { return ConditionComplete() ? 1 : 0; }

    /// Whether the body's shop has anything left. Throws KeyNotFoundError for a body without a shop.
    bool ConditionIsAvailable(const MissionArgs& args) const override;
    void ClearEvents() override;

private:
    void OnImprove();
    Event<>& ImproveEvent() const;
};

}  // namespace Cinder
