#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

/// One step of the tutorial. TutorialSystem begins it and draws its hints; the step says where they point and when
/// it is done. A step whose goal is already met when it begins completes at once.
class TutorialStateSystemBase : public Tornel::GameSystem {
public:
    /// Its name in analytics.
    std::string StateName;

    /// Where the body is put when a saved game has already passed this step.
    bool changeFinalPosition = false;
    Vec3 finalPlayerPosition;

    /// Switched when the step begins, or is passed over.
    std::vector<Ref<SceneObject>> activatedObjects;
    std::vector<Ref<SceneObject>> deactivatedObjects;

    Event<> OnStateComplete;
    Event<> OnTargetChange;

    virtual std::optional<Vec3> CurrentTarget() const { return target; }

    /// Whether the marker on the ground is wanted, and the arrow over the body.
    bool TargetPointerNeed() const { return targetPointerNeed; }
    bool UpRotatePointerNeed() const { return upRotatePointerNeed; }

    void BeginState();

    /// Leaves the scene as the step would have, without playing it.
    virtual void CompleteStateForced();

protected:
    virtual void OnStateBegin() {}
    virtual void OnCompleteStateForced() {}

    /// A step that keeps its target itself overrides this together with CurrentTarget.
    virtual void SetCurrentTarget(const std::optional<Vec3>& newTarget) { target = newTarget; }

    /// The next step begins within this call.
    void CompleteState();
    void ReportStart() const;

    /// Both announce the change.
    void ChangeTarget(const std::optional<Vec3>& newTarget);
    void ChangePointerNeed(bool need);

    /// A designer's point, where the origin stands for none.
    static std::optional<Vec3> UnlessZero(Vec3 point);

    /// Opens a zone free of charge, as soon as the coins of another have landed.
    static void OpenZone(UnlockableZoneComponent& zone, bool withAnimation, bool withCameraShowing);

    /// Moves the firefighter so that he enters the volumes there anew.
    void PlaceRunner(Vec3 position) const;
    ResourceStorage& RunnerTank() const;

    bool targetPointerNeed = true;
    bool upRotatePointerNeed = true;

private:
    void SwitchObjects() const;

    std::optional<Vec3> target;
};

}  // namespace Cinder
