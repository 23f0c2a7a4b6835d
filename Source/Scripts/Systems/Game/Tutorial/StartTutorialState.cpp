/*
 * Switches off the bounds of the fire zones and the listed game zones, waits for the player to
 * enter the shop zone, then swaps in the geared body and completes. A resumed game uses the same
 * two helpers without the wait or the effect.
 */
#include "Scripts/Systems/Game/Tutorial/StartTutorialState.h"

#include "Engine/Particles/ParticleEffect.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/RunningPlayer.h"
#include "Scripts/Systems/Game/Shops/PlayerImprovementsSystem.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {

void StartTutorialState::OnStateBegin() {
    ReportStart();
    // A later ExtinguishFireTutorialState switches the bounds of its own zone back on. Each
    // FireZone must have bounds attached.
    for (const FireZone* zone : Scene::Current().FindAll<FireZone>()) zone->AttachedGameZoneBounds->SetActive(false);
    targetPlayerZone->OnZoneEnter.Add(this, &StartTutorialState::OnZoneEnter);
    DeactivateZones();
}

void StartTutorialState::OnCompleteStateForced() {
    DeactivateZones();
    HandOutGear();
}

void StartTutorialState::OnZoneEnter() {
    targetPlayerZone->OnZoneEnter.RemoveAll(this);
    HandOutGear();

    ParticleEffect& effect = replacePlayerEffect.Spawn({.Position = PlayerControlsData->RunningPlayer->Position()});
    effect.Play();
    // The timer is the effect's own, and its callback destroys the effect, so the captured
    // reference is last used here.
    effect.After(effect.StartLifetime, [&effect] { effect.Object().Destroy(); });
    CompleteState();
}

void StartTutorialState::DeactivateZones() const {
    for (const auto& zone : gameZonesToDeactivate) zone->SetActive(false);
}

void StartTutorialState::HandOutGear() const {
    Tornel::Bootstrap::GetSystem<PlayerImprovementsSystem>().SetShopPanelActive(false);
    targetPlayerZone->SetActive(false);
    PlayerControlsData->ReplacePlayer(CurrentControl::Running_Player, runningPlayerTemplate);
}

}  // namespace Cinder
