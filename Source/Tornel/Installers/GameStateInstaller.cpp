/*
 * Turns the listed components into states, adds them to a new machine and subscribes them to its
 * events and to Bootstrap's start and end events. Shared states are joined after that, and last
 * the launch list and the machine are handed to Bootstrap.
 */
#include "Tornel/Installers/GameStateInstaller.h"

namespace Cinder::Tornel {

void GameStateInstaller::Process() {
    std::map<GameStateID, GameState*> states;
    for (const Ref<GameStateComponent>& setuper : setupers) {
        if (!states.emplace(setuper->ID(), &setuper->CreateState()).second) {
            throw std::invalid_argument("Two game states have the same id");
        }
    }
    InitializeFSM(states);
    // Needs the filled machine, because the states to join are looked up there; an id that no
    // setuper has makes GetState throw.
    HandleSharedStates();

    *Bootstrap::launchStates = useArray ? gameStatesOrder : std::vector{firstGameState};
    // The installer keeps ownership, so the machine lasts only until it is destroyed or Process
    // runs again.
    Bootstrap::FSM = fsm.get();
}

void GameStateInstaller::InitializeFSM(const std::map<GameStateID, GameState*>& states) {
    fsm = std::make_unique<GameStateMachine>();
    // Walks the setupers rather than the map, so states are added and subscribed in the listed
    // order, not sorted by id.
    for (const Ref<GameStateComponent>& setuper : setupers) {
        GameState& state = *states.at(setuper->ID());
        fsm->AddState(state.ID, state);
        SubscribeStateToEvents(state);
    }
}

void GameStateInstaller::SubscribeStateToEvents(GameState& state) const {
    fsm->OnStateEnter.Add(&state, &GameState::EnterState);
    fsm->OnStateExit.Add(&state, &GameState::ExitState);
    Bootstrap::GameStartEvent->Add(&state, &GameState::GameStart);
    Bootstrap::GameEndEvent->Add(&state, &GameState::GameEnd);
}

void GameStateInstaller::HandleSharedStates() const {
    for (const Ref<GameStateComponent>& setuper : setupers) {
        if (!setuper->UseAdditionalStates()) continue;
        fsm->GetState(setuper->ID())
            ->ContactStates(StatesOf(setuper->AdditionalStatesInTheBegining()),
                            StatesOf(setuper->AdditionalStatesInTheEnd()));
    }
}

GameState::StateList GameStateInstaller::StatesOf(const std::vector<GameStateID>& ids) const {
    GameState::StateList states;
    for (const GameStateID id : ids) states.push_back(fsm->GetState(id).Get());
    return states;
}

}  // namespace Cinder::Tornel
