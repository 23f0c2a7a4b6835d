#pragma once

#include <optional>
#include <string_view>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Math.h"

namespace Cinder {

class Finger;
class FireSourceComponent;
class FireZone;
class GameZoneBoundsComponent;
class Pilot;

/// How the test player works a fire zone: with the right body, one fire after another, and to a hydrant when dry.
class FireFighting final : public Tracked {
public:
    FireFighting(Finger& acting, Pilot& steering);

    /// Call it every frame. It says what it is doing.
    std::string_view Work(const FireZone& zone);

    /// Whether the firefighter is on foot; if not, it sees to that, driving toward `goal` while it cannot get out.
    bool GetOut(Vec3 goal);

private:
    bool GetIntoEngine();
    bool Refill();
    void ChooseSource(const FireZone& zone);
    std::optional<Vec3> FindStandingPlace(const FireSourceComponent& fire) const;
    void Attack();
    static bool CanHit(Vec3 from, const FireSourceComponent& fire);
    static Ref<GameZoneBoundsComponent> NearestHydrant();

    Finger& finger;
    Pilot& pilot;
    Ref<FireSourceComponent> source;
    Ref<FireSourceComponent> givenUp;
    Vec3 standingPlace;
    Ref<GameZoneBoundsComponent> hydrant;  // while refilling
    double lastHitTime = -1;
    double chosenTime = 0;
    std::optional<double> inReachSince;
};

}  // namespace Cinder
