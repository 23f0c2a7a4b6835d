/*
 * Opens and closes a zone and tells its listeners, but only on a real change of state. Creation
 * collects the points and bounds, ties the fire zones to this one and hides the scenery that will
 * grow. An opening is reported to analytics before the listeners hear of it.
 */
#include "Scripts/Components/UnlockableZoneComponent.h"

#include "Engine/Physics/Collider.h"
#include "Platform/Platform.h"
#include "Platform/Services/AnalyticsClient.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Extensions/Markers.h"

namespace Cinder {
namespace {

constexpr int threeFloorBuildingZoneID = 53644431;

}  // namespace

void UnlockableZoneComponent::OnCreate() {
    PeopleSpawnPoints = TakeMarkedPoints(peopleSpawnPointsParent.Get());
    for (const auto& fireZone : AttachedFireZones) fireZone->SetAttachedUnlockableZone(this);
    Bounds = ScalerObject->Get<Collider>().WorldBounds();
    if (IsVip()) return;
    for (const auto& scenery : TargetScalingZones) scenery->SetLocalScale(Vec3(0));
}

void UnlockableZoneComponent::UnlockZone() {
    if (Unlocked) return;
    // Set before the event, so that listeners already see the zone open and a repeated call from
    // one of them does nothing.
    Unlocked = true;
    ReportOpening();
    OnZoneUnlock.Raise(*this);
}

void UnlockableZoneComponent::LockZone() {
    if (!Unlocked) return;
    Unlocked = false;
    OnZoneLock.Raise(*this);
}

bool UnlockableZoneComponent::IsSaveZoneAnalytic() const {
    return Platform::Preferences().GetInt(AnalyticKey()) != 0;
}

std::string UnlockableZoneComponent::AnalyticKey() const {
    return "AnalyticZone" + std::to_string(_zoneFBIndex);
}

void UnlockableZoneComponent::ReportOpening() const {
    auto& analytics = *Platform::Services().Analytics;
    if (ZoneID == threeFloorBuildingZoneID) analytics.LogEvent("Complete_3th_floor_Building_Zone");
    // The event above goes out at each opening, the one below only until its key is stored: index
    // 7 stores AnalyticZone7 and sends Level_Opened 7.
    if (IsSaveZoneAnalytic()) return;
    Platform::Preferences().SetInt(AnalyticKey(), 1);
    analytics.LogEvent("Level_Opened " + std::to_string(_zoneFBIndex));
}

}  // namespace Cinder
