#pragma once

#include <string>
#include <vector>

#include "Engine/Math/Bounds.h"

namespace Cinder {

class Scene;

struct ShowroomSettings {
    float Pitch = 50;
    float Yaw = 0;    ///< Each model is turned by this much, so that all are lit as in the game.
    int Columns = 0;  ///< 0 chooses as many as suit the picture.
};

/// Sets the models out on grass in reading order, aims a camera at them and prints what each costs.
void BuildShowroom(Scene& scene, const std::vector<std::string>& models, const ShowroomSettings& settings);

}  // namespace Cinder
