#pragma once

#include <functional>

#include "Support/ApplicationTest.h"
#include "TestPlayer/GameView.h"

namespace Cinder {

/// The scenes as they ship, on scripted services. Tests here may arrange things that a player cannot, such as putting
/// the body somewhere; whole games by touch alone are played through Playthrough.
class ShippedGameTest : public ApplicationTest {
protected:
    using SaveChange = std::function<void(Tornel::PlayerData&)>;

    /// Starts on a new player's record as `change` leaves it, and runs until the game scene plays and ads are loaded.
    void StartGame(const SaveChange& change = nullptr);

    /// The same with the tutorial and its zones behind, the engine bought and today's reward taken.
    void StartAfterTutorial(const SaveChange& change = nullptr);

    /// Runs from a restart to that same point.
    void AwaitGame();

    /// Moves the controlled body, and runs the frames in which the volumes notice.
    void PutBodyAt(Vec3 position);
    void PutBodyIn(GameZoneID kind);

    /// Waits for the ad that has been asked for, and watches it to its end.
    void WatchAd();

    static Tornel::PlayerData& Saved() { return GameView::Saved(); }
    static FireZone& FireZoneNamed(std::string_view name);

    template <class T>
    static T& System() {
        return Tornel::Bootstrap::GetSystem<T>();
    }
};

}  // namespace Cinder
