/*
 * Collects the systems from a component's object downwards and builds a game state from them,
 * which the component owns.
 */
#include "Tornel/GameStates/GameStateComponent.h"

#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder::Tornel {

GameState& GameStateComponent::CreateState() {
    GameState::SystemList systems;
    GetSystemsRecursively(Object(), systems);
    // A second call destroys the former state, so references returned earlier do not survive it.
    state = std::make_unique<GameState>(id, std::move(systems));
    return *state;
}

void GameStateComponent::GetSystemsRecursively(const SceneObject& object, GameState::SystemList& systems) {
    if (auto* system = object.Find<GameSystem>()) systems.emplace_back(system);
    for (const auto& child : object.Children()) GetSystemsRecursively(*child, systems);
}

}  // namespace Cinder::Tornel
