#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Scripts/Data/CurrentControl.h"
#include "Scripts/Data/ExtinguishingArgs.h"

namespace Cinder {

class FireSourceComponent;
class FireZone;
class UnlockableZoneComponent;

/// The registry of the city's zones. Putting a fire out may change its lists, so a loop that sprays walks by index.
class ExtinguishingProgress {
public:
    using Zones = std::vector<Ref<FireZone>>;

    /// Filled by the zone-unlocking system as it starts.
    std::vector<Ref<UnlockableZoneComponent>> UnlockableZones;

    Event<FireSourceComponent&, float, ExtinguishingArgs> OnFireDecrease;
    Event<> OnExtinguishingBegin;
    Event<> OnExtinguishingStop;
    Event<FireZone&> OnFireZoneAdd;
    Event<FireZone&> OnFireZoneUnlock;
    Event<FireZone&> OnActiveFireZoneAdd;
    Event<FireZone&> OnActiveFireZoneRemove;

    const Zones& FireZones() const { return fireZones; }

    /// Unlocked and not yet liquidated, the latest first.
    const Zones& UnlockedFireZones() const { return unlockedFireZones; }
    int UnlockedFireZonesCount() const { return static_cast<int>(unlockedFireZones.size()); }

    /// Those that the current body is inside and may spray, in the order it entered them.
    const Zones& ActiveFireZones() const { return activeFireZones; }

    /// Whether the current body is spraying.
    bool ExtinguishingInProgress() const { return extinguishingInProgress; }
    void SetExtinguishingActive(bool active);
    void DecreaseFire(FireSourceComponent& source, float decreaseDelta, ExtinguishingArgs args) const;

    void SetFireZones(const std::vector<FireZone*>& zones);
    void AddFireZone(FireZone& zone);

    /// Does not check for a duplicate.
    void AddUnlockedFireZone(FireZone& fireZone);

    /// Also takes it off the active list, without an event.
    void RemoveUnlockedFireZone(FireZone& fireZone);
    void AddActiveFireZone(FireZone& zone);
    void RemoveActiveFireZone(FireZone& zone);

    /// Whether any unlocked zone accepts this body.
    bool CurrentZoneCanBeExtinguishedWithControl(CurrentControl currentControl) const;

    /// The city zone of the latest unlocked fire zone that is not a VIP one; that fire zone goes to `actualFireZone`.
    UnlockableZoneComponent* GetActualUnlockableZone() const;
    UnlockableZoneComponent* GetActualUnlockableZone(FireZone*& actualFireZone) const;

private:
    Zones fireZones;
    Zones unlockedFireZones;
    Zones activeFireZones;
    bool extinguishingInProgress = false;
};

}  // namespace Cinder
