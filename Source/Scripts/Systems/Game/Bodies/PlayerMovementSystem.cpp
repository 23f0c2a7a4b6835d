/*
 * Passes physics steps and the start and stop of spraying to the mover registered for the current
 * control. OnInit builds the lookup from playerMoversInfo, which must be filled by then. On a
 * control change, OnControlChangeLast shuts the jet of the body being left and stops its mover,
 * while OnControlChange opens the new body's jet if spraying is under way.
 */
#include "Scripts/Systems/Game/Bodies/PlayerMovementSystem.h"

#include <stdexcept>

namespace Cinder {

void PlayerMovementSystem::OnInit() {
    for (const PlayerMoverInfo& info : playerMoversInfo) {
        // emplace keeps the first entry and reports false for a repeated control, which would
        // otherwise leave the second mover silently unused.
        if (!playerMovers.emplace(info.TargetControl, info.PlayerMoverBase).second) {
            throw std::invalid_argument("A control has two movers");
        }
    }
    ExtinguishingProgress& progress = GameData->ExtinguishingProgress;
    progress.OnExtinguishingStop.Add(this, [this] { CurrentMover().DeactivateExtinguisher(); });
    progress.OnExtinguishingBegin.Add(this, [this] { CurrentMover().ActivateExtinguisher(); });
    PlayerControlsData->OnControlChangeLast.AddListener(this, &PlayerMovementSystem::OnControlChangeLast);
    PlayerControlsData->OnControlChange.AddListener(this, &PlayerMovementSystem::OnControlChange);
    PlayerControlsData->OnPlayerChange.Add(this, [this](CurrentControl control, Player& /*body*/) {
        // A new model for a body that is not controlled must not start its jet.
        if (control == PlayerControlsData->CurrentControl()) ResumeSpraying();
    });
    _helper->SetActive(true);
}

void PlayerMovementSystem::OnFixedUpdate() {
    CurrentMover().Move();
}

PlayerMoveSystemBase& PlayerMovementSystem::MoverOf(CurrentControl control) const {
    const auto entry = playerMovers.find(control);
    if (entry == playerMovers.end()) throw KeyNotFoundError("A control has no mover");
    return *entry->second;
}

void PlayerMovementSystem::OnControlChange(CurrentControl /*control*/) {
    _helper->SetActive(false);
    ResumeSpraying();
}

// Spraying goes on through a change of body or of model, whose jet has not heard it begin.
void PlayerMovementSystem::ResumeSpraying() const {
    if (GameData->ExtinguishingProgress.ExtinguishingInProgress()) CurrentMover().ActivateExtinguisher();
}

void PlayerMovementSystem::OnControlChangeLast(std::optional<CurrentControl> control) {
    // An empty optional throws here, as an unregistered control does in MoverOf.
    PlayerMoveSystemBase& mover = MoverOf(control.value());
    mover.DeactivateExtinguisher();
    mover.OnMovingStop();
}

}  // namespace Cinder
