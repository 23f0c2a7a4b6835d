#pragma once

#include "Content/City/City.h"
#include "Support/ApplicationTest.h"

namespace Cinder {

/// The shipped city, without any system, with every zone open and its scenery at full size: the city that a body walks
/// once the game is finished.
class OpenCityTest : public ApplicationTest {
protected:
    OpenCityTest();

    /// Where the street camera stands once it has caught up with a body at `followed`.
    Vec3 SettledEye(Vec3 followed) const { return followed + streetCamera; }

    City city;

private:
    Vec3 streetCamera;
};

}  // namespace Cinder
