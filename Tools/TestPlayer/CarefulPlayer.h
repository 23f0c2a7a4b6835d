#pragma once

#include <optional>
#include <string>

#include "TestPlayer/Dialogs.h"
#include "TestPlayer/FireFighting.h"
#include "TestPlayer/Pilot.h"
#include "TestPlayer/Shopping.h"

namespace Cinder {

class Button;
class FireZone;
class TutorialStateSystemBase;

/// Plays to get on: follows the tutorial's hints, then fights the nearest fires and buys what it can. Make it once
/// the game scene runs.
class CarefulPlayer {
public:
    CarefulPlayer(Finger& acting, Dialogs& answering, uint64_t seed);

    /// Call it every frame. It says what it is doing.
    std::string Act();

private:
    std::string FollowHints();
    std::string PlayFreely();
    bool VisitBase();
    bool BuyNextZone();

    /// The button that a hand on the screen is tapping.
    static const Button* HintedButton();

    /// The open, burning zone nearest to a point, if any is within `range` of it.
    static FireZone* BurningZoneNear(Vec3 point, float range);

    Finger& finger;
    Dialogs& dialogs;
    Pilot pilot;
    FireFighting fireFighting;
    Vec3 monument;
    std::optional<Shopping> shopping;
    Ref<FireZone> zone;
};

}  // namespace Cinder
