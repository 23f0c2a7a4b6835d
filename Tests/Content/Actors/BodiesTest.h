#pragma once

#include "Content/Actors/Actors.h"
#include "Content/Interface/Hud.h"
#include "Scripts/Components/FireCar.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/Helicopter.h"
#include "Scripts/Components/RunningPlayer.h"
#include "Scripts/GameTest.h"
#include "Support/TestScenery.h"

namespace Cinder {

/// The shipped bodies and the systems that move them, on bare ground. The runner starts at the origin, the engine in
/// its garage, and the camera stands far from everything, looking down.
class BodiesTest : public GameTest {
protected:
    static constexpr Vec3 Garage{-60, 0, -60};
    static constexpr Bounds CityLimits{Vec3(0), Vec3(80, 1, 80)};

    /// `compose` adds scenery and further systems. Runs until the bodies are ready.
    void Start(const std::function<void()>& compose = [] {});

    /// A zone for everyone, whose volume reaches 8 from `center`.
    static FireZone& AddFireZone(Vec3 center, const std::vector<Vec3>& fires);

    void Steer(Vec2 stick, float seconds);
    void TakeEngine(Vec3 position, float yaw = 0);
    Helper& HireHelper(Vec3 position);

    static RunningPlayer& Runner() { return *Controls().RunningPlayer; }
    static FireCar& Engine() { return *Controls().FireCarPlayer; }
    static Helicopter& Aircraft() { return *Controls().HelicopterPlayer; }

    Hud hud;
};

}  // namespace Cinder
