#pragma once

#include <vector>

#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class FireSourceComponent;
class FireZone;
class GameZoneBoundsComponent;
class Helper;
class HelperProperties;

/// Walks the helpers to the fires of the zones that the player works in, or else after the player, and raises and
/// lowers their nozzles.
class HelpersMovementSystem final : public Tornel::GameSystem {
public:
    void OnInit() override;
    void OnUpdate() override;

private:
    static Vec3 GetHelperDestination(Vec3 origin);
    static bool CheckTargetFireSourceDestination(const Helper& helper);

    void SubscribeAllEvents(HelperProperties& helperProperties);
    void StartExtinguishing(HelperProperties& helperProperties);
    void StopExtinguishing(HelperProperties& helperProperties);

    void OnActiveZoneAdd(FireZone& /*fireZone*/) { RefreshAllHelpersTargets(); }
    void OnActiveZoneRemove(FireZone& /*fireZone*/) { RefreshAllHelpersTargets(); }
    void RefreshAllHelpersTargets();
    void RefreshHelperTargets(HelperProperties& helperProperties);
    Routine RefreshHelperTargetsOnNextFrame(Ref<HelperProperties> helperProperties);

    void Walk(Helper& helper, bool hasWork);
    void KeepOnRunnersFloor(Helper& helper);
    void GoToFire(Helper& helper);
    static bool IsHeldUp(Helper& helper);
    void FollowPlayer(Helper& helper);
    bool PlayerInForbiddenZone() const;

    FireSourceComponent* FindRandomFireSource() const;
    bool CheckFireZoneAvailability(const FireZone& fireZone) const;
    bool CheckFireSourceAvailability(const FireSourceComponent& fireSource) const;

    /// The shops, where helpers would only be in the way.
    std::vector<Ref<GameZoneBoundsComponent>> forbiddenZones;
};

}  // namespace Cinder
