#pragma once

#include <functional>

#include "Support/ApplicationTest.h"
#include "Tornel/Bootstrap.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

/// A tiny game scene on the real framework: the screen manager, Bootstrap with its installers, the phrase table and
/// one state with the systems that the test chooses.
///
///     StoreSave([](Tornel::PlayerData& save) { save.TutorialData.CompleteTutorial(); });
///     StartGame([this] { AddSystem<StationBellSystem>().Bell = AddBell(); });
///     Saved().StatisticsInfo.IncreaseSavedPeople();
///     RunSeconds(1);
///     RestartGame();
class GameTest : public ApplicationTest {
protected:
    /// Builds the scene and runs its first frame, so every OnInit has run and the next frame has the first OnUpdate.
    /// `compose` adds systems, screens and objects; it runs again at every restart, so keep what it makes in Refs.
    void StartGame(const std::function<void()>& compose = [] {});

    /// The same scene again on the same store, after an orderly quit or after a kill.
    void RestartGame();
    void KillAndRestartGame();

    /// From within `compose`; the systems initialise in the order they are added.
    template <class T>
    T& AddSystem() {
        return Tornel::AddSystem<T>(*gameState);
    }

    /// Stores a new player's record, as `change` leaves it, for the next start to load.
    static void StoreSave(const std::function<void(Tornel::PlayerData&)>& change);

    // The shared records of the running game.
    static Tornel::PlayerData& Saved() { return *Tornel::Bootstrap::PlayerData; }
    static Tornel::GameData& Shared() { return *Tornel::Bootstrap::GameData; }
    static PlayerControlsData& Controls();
    static UserInput& Input();

    Ref<SceneObject> gameState;
    Ref<Tornel::Bootstrap> bootstrap;
};

}  // namespace Cinder
