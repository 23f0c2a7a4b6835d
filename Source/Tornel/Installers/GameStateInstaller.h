#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Tornel/Bootstrap.h"
#include "Tornel/GameStates/FSMProcessor.h"
#include "Tornel/GameStates/GameStateComponent.h"
#include "Tornel/Installers/Installer.h"

namespace Cinder::Tornel {

/// Builds the game states and their machine, and tells Bootstrap which to enter.
class GameStateInstaller final : public Installer {
public:
    /// Whether the launch list is `gameStatesOrder` rather than `firstGameState` alone.
    bool useArray = false;
    GameStateID firstGameState = GameStateID::Game;
    std::vector<GameStateID> gameStatesOrder;

    /// Only these become states.
    std::vector<Ref<GameStateComponent>> setupers;

    int Order() const override { return 1; }
    void Process() override;

private:
    void InitializeFSM(const std::map<GameStateID, GameState*>& states);
    void SubscribeStateToEvents(GameState& state) const;
    void HandleSharedStates() const;
    GameState::StateList StatesOf(const std::vector<GameStateID>& ids) const;

    std::unique_ptr<GameStateMachine> fsm;
};

}  // namespace Cinder::Tornel
