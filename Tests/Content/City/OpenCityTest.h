#pragma once

#include <string>
#include <vector>

#include "Content/City/City.h"
#include "Scripts/Systems/Game/Camera/SightHiding.h"
#include "Support/ApplicationTest.h"

namespace Cinder {

/// The shipped city, without any system, with every zone open and its scenery at full size: the city that a body walks
/// once the game is finished.
class OpenCityTest : public ApplicationTest {
protected:
    OpenCityTest();

    /// Where the street camera stands once it has caught up with a body at `followed`.
    Vec3 SettledEye(Vec3 followed) const { return followed + streetCamera; }

    /// The runner's drawn body, standing at `feet`, under the settled street camera; it stays there.
    const SceneObject& RunnerAt(Vec3 feet);

    /// What the game hides by sight for the runner at `feet` under the settled street camera, found as a first look
    /// finds it, with nothing hidden before. Everything shows again afterwards.
    std::vector<const SceneObject*> HiddenBySightAt(Vec3 feet);

    /// The city's child that holds the object: a plot, the streets or the base.
    static const SceneObject& PlotOf(const SceneObject& object);

    /// The plot's name, and the last two of the chain down to the object.
    static std::string PathOf(const SceneObject& object);

    City city;
    SightHiding sight;

private:
    Vec3 streetCamera;
    Ref<SceneObject> runner;
};

}  // namespace Cinder
