#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Tornel/GameStates/GameState.h"

namespace Cinder::Tornel {

/// Defines a game state: the first system of its own object and of each below it, depth first, active or not.
class GameStateComponent final : public Component {
public:
    GameStateID id = GameStateID::Game;

    /// Whether the own systems of the listed states are joined to this one's.
    bool useAdditionalStates = false;
    std::vector<GameStateID> additionalStatesInTheBegining;
    std::vector<GameStateID> additionalStatesInTheEnd;

    GameStateID ID() const { return id; }
    bool UseAdditionalStates() const { return useAdditionalStates; }
    const std::vector<GameStateID>& AdditionalStatesInTheBegining() const { return additionalStatesInTheBegining; }
    const std::vector<GameStateID>& AdditionalStatesInTheEnd() const { return additionalStatesInTheEnd; }

    GameState& CreateState();

private:
    static void GetSystemsRecursively(const SceneObject& object, GameState::SystemList& systems);

    std::unique_ptr<GameState> state;
};

}  // namespace Cinder::Tornel
