#pragma once

#include <string>
#include <vector>

#include "Engine/Math/Bounds.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Data/UnlockMethod.h"

namespace Cinder {

class FireZone;

/// A part of the city that starts locked: its fire zones, its barriers, the scenery that grows when it opens, and the
/// way it is opened. UnlockZoneSystem does the opening.
class UnlockableZoneComponent final : public Component {
public:
    /// Optional. Its children mark where people run out when the zone opens; it is removed at creation.
    Ref<SceneObject> peopleSpawnPointsParent;
    Cinder::UnlockMethod UnlockMethod = Cinder::UnlockMethod::For_Money;

    /// For how many seconds a VIP zone stays open, and where the bodies in it are put afterwards.
    float UnlockingTime = 0;
    Ref<SceneObject> MoveOutLockZonePoint;

    /// Its collider gives Bounds; its world position and scale anchor the lock icon.
    Ref<SceneObject> ScalerObject;

    /// Scenery that grows from nothing to scale 1. That of a VIP zone is always there.
    std::vector<Ref<SceneObject>> TargetScalingZones;
    int ZoneID = 0;
    int Price = 0;
    std::vector<Ref<FireZone>> AttachedFireZones;
    Ref<SceneObject> ZoneLockObjectsParent;

    /// The zone's number in analytics.
    int _zoneFBIndex = 0;

    // Taken at creation.
    Cinder::Bounds Bounds;
    std::vector<Vec3> PeopleSpawnPoints;

    /// Changed only by UnlockZone and LockZone.
    bool Unlocked = false;

    Event<UnlockableZoneComponent&> OnZoneUnlock;
    Event<UnlockableZoneComponent&> OnZoneLock;

    bool IsVip() const { return UnlockMethod == Cinder::UnlockMethod::Only_For_Reward_Ad; }

    void UnlockZone();
    void LockZone();

    /// Whether this device has reported the zone's opening.
    bool IsSaveZoneAnalytic() const;

    void OnCreate() override;

private:
    std::string AnalyticKey() const;
    void ReportOpening() const;
};

}  // namespace Cinder
