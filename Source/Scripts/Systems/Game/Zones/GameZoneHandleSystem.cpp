/*
 * Relays the reports of zone volumes into the shared events of GameZonesInfo and decides which
 * kind of zone is current. An enter makes its own kind current; an exit falls back to the volume
 * at the front of the list, or to Neutral_Zone when the list is empty. Both set the current kind
 * before they raise the event, so a listener already reads the new one.
 */
#include "Scripts/Systems/Game/Zones/GameZoneHandleSystem.h"

#include <algorithm>

#include "Engine/Scene/Scene.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/Player.h"

namespace Cinder {
namespace {

GameZoneBoundsComponent& Reporter(const ZoneArgs& args) {
    return dynamic_cast<GameZoneBoundsComponent&>(*args.at(0));
}

}  // namespace

void GameZoneHandleSystem::OnInit() {
    for (GameZoneBoundsComponent* volume : Scene::Current().FindAll<GameZoneBoundsComponent>()) {
        volume->OnZoneEnter.Add(this, &GameZoneHandleSystem::OnZoneEnter);
        volume->OnZoneExit.Add(this, &GameZoneHandleSystem::OnZoneExit);
        const auto followControl = [volume, controls = PlayerControlsData](CurrentControl control) {
            volume->OnCurrentControlChange(control, controls->LastControl());
        };
        PlayerControlsData->OnControlChange.AddListener(volume, followControl, volumesCallQueue);
        PlayerControlsData->OnPlayerChange.Add(volume, &GameZoneBoundsComponent::OnPlayerChange);
    }
}

void GameZoneHandleSystem::OnUpdate() {
    GameZonesInfo& zones = GameData->GameZonesInfo;
    // Raised on each update, also for Neutral_Zone, and with empty args, so a listener can't take
    // a volume from them.
    zones.GetGameZoneStayEvent(zones.CurrentGameZone).CallEvent({});
}

void GameZoneHandleSystem::OnZoneEnter(GameZoneID gameZone, const ZoneArgs& args) {
    // Listed before anyone hears of it, because a listener may switch the volume off, which reports the exit at once.
    containsZones.insert(containsZones.begin(), Reporter(args));
    GameData->GameZonesInfo.CurrentGameZone = gameZone;
    GameData->GameZonesInfo.GetGameZoneEnterEvent(gameZone).CallEvent(args);
}

void GameZoneHandleSystem::OnZoneExit(GameZoneID gameZone, const ZoneArgs& args) {
    // Volumes can overlap: after entering a first and then a second, leaving the first keeps the
    // second's kind current.
    std::erase(containsZones, &Reporter(args));
    GameData->GameZonesInfo.CurrentGameZone =
        containsZones.empty() ? GameZoneID::Neutral_Zone : containsZones.front()->GameZoneID;
    GameData->GameZonesInfo.GetGameZoneExitEvent(gameZone).CallEvent(args);
}

}  // namespace Cinder
