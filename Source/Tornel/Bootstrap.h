#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "Engine/Core/AppStatic.h"
#include "Engine/Scene/Component.h"
#include "Tornel/GameStates/GameStateID.h"

namespace Cinder::Tornel {

class GameData;
class GameState;
class GameSystem;
class Injectable;
class Installer;
class PlayerData;
template <class Key, class State>
class FSMProcessor;

using GameStateMachine = FSMProcessor<GameStateID, Ref<GameState>>;

/// Starts the game once every other component has started, and from then on forwards the engine's loop to the current
/// game state. An error during start-up leaves the loop stopped.
class Bootstrap final : public Component {
public:
    /// Run in this order.
    std::vector<Ref<Installer>> installers;

    /// The shared records, for code that is not a game system.
    static inline Ref<Tornel::GameData> GameData;
    static inline Ref<Tornel::PlayerData> PlayerData;

    static inline AppStatic<Event<>> GamePreStartEvent;
    static inline AppStatic<Event<>> GameStartEvent;
    static inline AppStatic<Event<>> GameEndEvent;
    static inline AppStatic<Event<>> SaveEvent;
    static inline AppStatic<Event<GameStateID>> StateEnterEvent;
    static inline AppStatic<Event<GameStateID>> StateExitEvent;

    /// Filled in by the screen manager and the installers.
    static inline AppStatic<std::vector<Injectable*>> itemsToInject;
    static inline AppStatic<std::vector<GameStateID>> launchStates;
    static inline Ref<GameStateMachine> FSM;

    /// The registered system whose class is exactly T; throws KeyNotFoundError when there is none.
    template <class T>
    static T& GetSystem() {
        return static_cast<T&>(GetSystem(typeid(T)));
    }

    /// Every system on an active object, in the scene's order.
    static const std::vector<Ref<GameSystem>>& Systems() { return *systems; }

    static void ChangeGameState(GameStateID id);
    static GameStateID GetCurrentGamestateID();
    static GameStateID GetLastGamestateID();

    static void SaveGame();

    /// Ends this game and loads the scene of that index.
    static void GameRestart(int sceneIndex);
    static void ResetEvent();

    int ExecutionOrder() const override { return 500; }
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

    static GameSystem& GetSystem(const std::type_info& type);
    static void ForgetScene();
    void CreateRecords();
    static void RegisterSystems();

    static inline AppStatic<std::vector<Ref<GameSystem>>> systems;
    static inline Ref<GameState> lastState;
    static inline Ref<GameState> currentState;

    std::vector<std::shared_ptr<Injectable>> records;
    bool _start = false;
};

}  // namespace Cinder::Tornel
