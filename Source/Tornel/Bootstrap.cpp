/*
 * Builds the shared records, registers the scene's systems, runs the installers, raises the two
 * start events and enters the launch states, in that order; only then do the loop callbacks reach
 * the current state. The events, the system list and the current state are static, so other code
 * uses them without holding this component. ChangeGameState wraps the state machine's own change
 * in an exit and an enter event.
 */
#include "Tornel/Bootstrap.h"

#include "Engine/Scene/Scene.h"
#include "Platform/Platform.h"
#include "Tornel/GameStates/FSMProcessor.h"
#include "Tornel/GameStates/GameState.h"
#include "Tornel/GameSystems/GameSystem.h"
#include "Tornel/Installers/Installer.h"
#include "Tornel/Patterns/ExactClass.h"

namespace Cinder::Tornel {

void Bootstrap::OnStart() {
    Platform::SetSleepTimeout(Platform::SleepTimeout::Never);
    CreateRecords();
    RegisterSystems();
    for (const Ref<Installer>& installer : installers) installer->Process();
    GamePreStartEvent->Raise();
    GameStartEvent->Raise();
    // Walks a copy, so that a state which alters launchStates while being entered cannot
    // invalidate the loop.
    for (const GameStateID id : std::vector(*launchStates)) ChangeGameState(id);
    _start = true;
}

void Bootstrap::OnDestroy() {
    ForgetScene();
}

void Bootstrap::OnStep() {
    if (_start && currentState) currentState->FixedUpdate();
}

void Bootstrap::OnFrame() {
    if (_start && currentState) currentState->Update();
}

void Bootstrap::OnLateFrame() {
    if (_start && currentState) currentState->LateUpdate();
}

void Bootstrap::CreateRecords() {
    const auto gameData = std::make_shared<Tornel::GameData>();
    GameData = gameData.get();
    records = {gameData, std::make_shared<PlayerControlsData>(), std::make_shared<UserInput>()};
    // The list holds bare pointers while `records` owns the objects, which is why OnDestroy
    // empties the list.
    for (const auto& record : records) itemsToInject->push_back(record.get());
}

void Bootstrap::RegisterSystems() {
    // Filled aside and moved in whole, so `systems` keeps its earlier content until the new list
    // is complete.
    std::vector<Ref<GameSystem>> found;
    for (GameSystem* system : Scene::Current().FindAll<GameSystem>()) RegisterByClass(found, *system);
    *systems = std::move(found);
}

GameSystem& Bootstrap::GetSystem(const std::type_info& type) {
    GameSystem* system = FindExactClass(*systems, type);
    if (system == nullptr) throw KeyNotFoundError("No system is registered as " + TypeName(type));
    return *system;
}

void Bootstrap::ChangeGameState(GameStateID id) {
    // The first change has no state to leave, so it raises no exit event and leaves lastState
    // alone.
    if (currentState) {
        StateExitEvent->Raise(currentState->ID);
        lastState = currentState;
    }
    FSM->ChangeState(id);
    // currentState still names the old state while this event runs, so a listener has to take the
    // new one from the argument.
    StateEnterEvent->Raise(id);
    currentState = FSM->CurrentState();
}

GameStateID Bootstrap::GetCurrentGamestateID() {
    return currentState->ID;
}

GameStateID Bootstrap::GetLastGamestateID() {
    return lastState->ID;
}

void Bootstrap::SaveGame() {
    SaveEvent->Raise();
}

void Bootstrap::GameRestart(int sceneIndex) {
    GameEndEvent->Raise();
    // Comes after the end event, whose listeners would otherwise be dropped before they heard it.
    ResetEvent();
    currentState = nullptr;  // The scene lasts until the end of the frame, but its game is over.
    Scene::Current().Load(sceneIndex);
}

void Bootstrap::ResetEvent() {
    SaveEvent->Clear();
    GameStartEvent->Clear();
    GamePreStartEvent->Clear();
    GameEndEvent->Clear();
    StateEnterEvent->Clear();
    StateExitEvent->Clear();
}

void Bootstrap::ForgetScene() {
    itemsToInject->clear();
    launchStates->clear();
}

}  // namespace Cinder::Tornel
