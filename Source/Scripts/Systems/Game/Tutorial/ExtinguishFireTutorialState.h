#pragma once

#include "Scripts/Systems/Game/Tutorial/TutorialStateSystemBase.h"

namespace Cinder {

/// Put out one fire zone.
class ExtinguishFireTutorialState : public TutorialStateSystemBase {
public:
    /// Keeps the firefighter's tank from running dry.
    bool needInfiniteExtinguisherStock = true;
    bool disablePointerIfPlayerEnterToZone = true;
    Ref<FireZone> targetFireZone;
    Vec3 targetPosition;

    std::optional<Vec3> CurrentTarget() const override { return UnlessZero(targetPosition); }

protected:
    virtual void OnCompleteStateForcedCallback() {}
    virtual void OnStateBeginCallback() {}

private:
    static constexpr float topUpWater = 7;
    static constexpr float resumeWater = 10;

    void OnStateBegin() final;
    void OnCompleteStateForced() final;
    void OnZoneEnter();
    void TopUp();
    void OnZoneLiquidate();

    bool toppingUp = false;
};

/// The same from the fire engine. A state holds one system of a class, so the step needs a class of its own.
class ExtinguishFireOnCarTutorialState final : public ExtinguishFireTutorialState {};

/// The same on foot, with a hint to get out of the fire engine first.
class ExtinguishZoneWithPlayerTutorialState final : public ExtinguishFireTutorialState {
public:
    Ref<SceneObject> drivePointer;

private:
    void OnStateBeginCallback() override;
    void OnCompleteStateForcedCallback() override;
    void OnControlChange(CurrentControl control);
};

}  // namespace Cinder
