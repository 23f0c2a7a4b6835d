/*
 * Switches control between three bodies and replaces the bodies themselves. The typed references
 * are the source; the players array is a copy of them that GetPlayer indexes by the control's
 * number, built at the first lookup and again by SetPlayer. ReplacePlayer ends in SetPlayer, so a
 * spawned body is announced through OnPlayerChange too.
 */
#include "Scripts/Data/PlayerControlsData.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Components/FireCar.h"
#include "Scripts/Components/Helicopter.h"
#include "Scripts/Components/RunningPlayer.h"

namespace Cinder {

void PlayerControlsData::ChangeCurrentControl(Cinder::CurrentControl control) {
    Log::Info("{} CHANGE_CONTROl", NameOf(currentControl));
    if (control == currentControl) return;
    // Both fields are updated before either event, so a listener already reads the finished
    // switch.
    const Cinder::CurrentControl old = std::exchange(currentControl, control);
    lastControl = old;
    OnControlChange.CallEvent(control);
    OnControlChangeLast.CallEvent(old);
}

Ref<Player> PlayerControlsData::GetPlayer(Cinder::CurrentControl control) {
    if (!players) InitPlayers();
    return players->at(static_cast<size_t>(control));
}

void PlayerControlsData::InitPlayers() {
    // The order must match the numeric values of the controls, which GetPlayer uses as indices.
    players = {RunningPlayer, FireCarPlayer, HelicopterPlayer};
}

void PlayerControlsData::SetPlayer(Cinder::CurrentControl control, Player& player) {
    using enum Cinder::CurrentControl;
    Log::Info("{} CONTROL", NameOf(control));
    switch (control) {
        case Running_Player: RunningPlayer = dynamic_cast<Cinder::RunningPlayer*>(&player); break;
        case Car_Player: FireCarPlayer = dynamic_cast<FireCar*>(&player); break;
        case Helicopter_Player: HelicopterPlayer = dynamic_cast<Helicopter*>(&player); break;
    }
    InitPlayers();
    OnPlayerChange.Raise(control, player);
}

void PlayerControlsData::ReplacePlayer(Cinder::CurrentControl control, const Template<Player>& player) {
    SceneObject& old = GetPlayer(control)->Object();
    // Copied before the old body is destroyed, because the new one spawns from it.
    const Pose pose = old.WorldPose();
    old.Destroy();
    SetPlayer(control, player.Spawn({.Position = pose.Position, .Rotation = pose.Rotation}));
}

}  // namespace Cinder
