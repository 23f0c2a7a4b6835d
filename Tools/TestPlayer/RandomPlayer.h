#pragma once

#include "Engine/Core/Random.h"

namespace Cinder {

class Application;
class FixedReachability;

/// Plays to break things: drags and taps at random with two fingers, presses whatever button it sees, sends the game
/// to the background and pulls the network.
class RandomPlayer {
public:
    RandomPlayer(Application& played, FixedReachability& switchedNetwork, uint64_t seed)
        : application(played), network(switchedNetwork), random(seed) {}

    /// Call it every frame.
    void Act();

private:
    void Drag();
    void TapAt(Vec2 point);
    void TapAnyButton();
    Vec2 AnyPoint();

    Application& application;
    FixedReachability& network;
    RandomStream random;
    int framesToWait = 0;
    int framesOffline = 0;
    bool inBackground = false;
};

}  // namespace Cinder
