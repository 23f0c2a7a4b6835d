/*
 * Sorts a state's systems into one list per callback, so that a delivery visits just the systems
 * that override it. Setup gathers the own systems of each joined state and replaces the whole set
 * of lists; the constructor and ContactStates both end in it. Each public callback then goes
 * through Deliver, which walks one list in order. The first entry runs OnInit on all the state's
 * initing systems before any OnStateEnter.
 */
#include "Tornel/GameStates/GameState.h"

#include "Engine/Scene/Scene.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder::Tornel {

GameState::GameState(GameStateID id, SystemList systems) : ID(id), Systems(std::move(systems)) {
    Setup();
}

void GameState::Setup() {
    SystemList all;
    // Only own systems are taken, so joining is not transitive: if B has joined A, a state that
    // joins B gets B's systems but not A's.
    for (const GameState* state : StatesIncludingSubstates) {
        all.insert(all.end(), state->Systems.begin(), state->Systems.end());
    }
    data = Data::PrepareCollections(all);
}

void GameState::ContactStates(const StateList& atTheBeginning, const StateList& atTheEnd) {
    StateList& states = StatesIncludingSubstates;
    states.insert(states.begin(), atTheBeginning.begin(), atTheBeginning.end());
    states.insert(states.end(), atTheEnd.begin(), atTheEnd.end());
    Setup();
}

void GameState::EnterState(GameStateID id) {
    if (id != ID) return;
    Init();
    Deliver(&Data::StateEnteringSystems, &IGameSystem::OnStateEnter);
}

void GameState::ExitState(GameStateID id) const {
    if (id == ID) Deliver(&Data::StateExitingSystems, &IGameSystem::OnStateExit);
}

void GameState::Init() {
    if (isInited) return;
    Deliver(&Data::InitingSystems, &IGameSystem::OnInit);
    // Set after the delivery, so an exception from an OnInit leaves it false and the next entry
    // starts again from the first system.
    isInited = true;
}

void GameState::Deliver(SystemList Data::*list, SystemCallback callback) const {
    // A system may have the lists rebuilt from within its callback, so they are looked up at every step.
    for (size_t i = 0; i < (*data.*list).size(); ++i) {
        if (IGameSystem* system = (*data.*list)[i].Get()) (system->*callback)();
    }
}

std::shared_ptr<GameState::Data> GameState::Data::PrepareCollections(const SystemList& systems) {
    auto lists = std::make_shared<Data>();
    lists->StartingSystems = Select(systems, &IGameSystem::OnGameStart);
    lists->StateEnteringSystems = Select(systems, &IGameSystem::OnStateEnter);
    lists->InitingSystems = Select(systems, &IGameSystem::OnInit);
    lists->StateExitingSystems = Select(systems, &IGameSystem::OnStateExit);
    lists->GameEndingSystems = Select(systems, &IGameSystem::OnGameEnd);

    // The lambda shares ownership of these lists: if Setup has replaced them by the time it runs,
    // it fills the discarded set, and the newer set has a deferred call of its own.
    Scene::Current().Defer([lists, systems] {
        lists->UpdatingSystems = Select(systems, &IGameSystem::OnUpdate);
        lists->LateUpdatingSystems = Select(systems, &IGameSystem::OnLateUpdate);
        lists->FixedUpdatingSystems = Select(systems, &IGameSystem::OnFixedUpdate);
        lists->TickingSystems = Select(systems, &IGameSystem::OnCustomTick);
    });
    return lists;
}

bool GameState::Data::IsOverride(const GameSystem& system, SystemCallback callback) {
    return system.Overrides(callback);
}

GameState::SystemList GameState::Data::Select(const SystemList& systems, SystemCallback callback) {
    SystemList selected;
    for (const Ref<GameSystem>& system : systems) {
        if (system && IsOverride(*system, callback)) selected.push_back(system);
    }
    return selected;
}

}  // namespace Cinder::Tornel
