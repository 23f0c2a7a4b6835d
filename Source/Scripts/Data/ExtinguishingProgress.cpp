/*
 * Keeps three lists of fire zones, known, unlocked and active, and raises events as zones enter or
 * leave them. A spray goes through DecreaseFire, which changes nothing here and only passes the
 * amount on to listeners. Zones are matched by address, so two entries are equal only when they
 * refer to one object.
 */
#include "Scripts/Data/ExtinguishingProgress.h"

#include <algorithm>
#include <utility>

#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/UnlockableZoneComponent.h"

namespace Cinder {
namespace {

// Erases one entry and keeps the order of the rest; the result lets a caller stay silent when
// nothing was removed.
bool RemoveFirst(ExtinguishingProgress::Zones& zones, const FireZone& zone) {
    const auto place = std::find(zones.begin(), zones.end(), &zone);
    if (place == zones.end()) return false;
    zones.erase(place);
    return true;
}

}  // namespace

void ExtinguishingProgress::SetExtinguishingActive(bool active) {
    // The new flag is stored before the event, so a listener already reads it; repeating the
    // current value raises nothing.
    if (std::exchange(extinguishingInProgress, active) == active) return;
    (active ? OnExtinguishingBegin : OnExtinguishingStop).Raise();
}

void ExtinguishingProgress::DecreaseFire(FireSourceComponent& source, float decreaseDelta,
                                         ExtinguishingArgs args) const {
    OnFireDecrease.Raise(source, decreaseDelta, args);
}

void ExtinguishingProgress::SetFireZones(const std::vector<FireZone*>& zones) {
    // Replaces the whole list and, unlike AddFireZone, raises no OnFireZoneAdd.
    fireZones.assign(zones.begin(), zones.end());
}

void ExtinguishingProgress::AddFireZone(FireZone& zone) {
    fireZones.emplace_back(zone);
    OnFireZoneAdd.Raise(zone);
}

void ExtinguishingProgress::AddUnlockedFireZone(FireZone& fireZone) {
    // Inserting at the front keeps the latest zone first, which GetActualUnlockableZone relies on.
    unlockedFireZones.emplace(unlockedFireZones.begin(), fireZone);
    OnFireZoneUnlock.Raise(fireZone);
}

void ExtinguishingProgress::RemoveUnlockedFireZone(FireZone& fireZone) {
    RemoveFirst(unlockedFireZones, fireZone);
    RemoveFirst(activeFireZones, fireZone);
}

void ExtinguishingProgress::AddActiveFireZone(FireZone& zone) {
    if (std::count(activeFireZones.begin(), activeFireZones.end(), &zone) > 0) return;
    activeFireZones.emplace_back(zone);
    OnActiveFireZoneAdd.Raise(zone);
}

void ExtinguishingProgress::RemoveActiveFireZone(FireZone& zone) {
    if (RemoveFirst(activeFireZones, zone)) OnActiveFireZoneRemove.Raise(zone);
}

bool ExtinguishingProgress::CurrentZoneCanBeExtinguishedWithControl(CurrentControl currentControl) const {
    return std::ranges::any_of(unlockedFireZones, [=](const auto& zone) { return zone->Accepts(currentControl); });
}

UnlockableZoneComponent* ExtinguishingProgress::GetActualUnlockableZone() const {
    FireZone* actualFireZone = nullptr;
    return GetActualUnlockableZone(actualFireZone);
}

UnlockableZoneComponent* ExtinguishingProgress::GetActualUnlockableZone(FireZone*& actualFireZone) const {
    // With a VIP zone, B and C in list order, this picks B. An empty or all-VIP list sets
    // actualFireZone to null and returns null.
    const auto actual = std::ranges::find_if(unlockedFireZones, [](const auto& zone) { return !zone->IsVip(); });
    actualFireZone = actual == unlockedFireZones.end() ? nullptr : actual->Get();
    return actualFireZone == nullptr ? nullptr : actualFireZone->AttachedUnlockableZone.Get();
}

}  // namespace Cinder
