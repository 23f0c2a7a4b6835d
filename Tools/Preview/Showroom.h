#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Math/Bounds.h"

namespace Cinder {

class Scene;

struct ShowroomSettings {
    float Pitch = 50;
    float Yaw = 0;    ///< Each model is turned by this much, so that all are lit as in the game.
    int Columns = 0;  ///< 0 chooses as many as suit the picture.

    std::string Animations;  ///< The set that moves every model, if any.
    std::string Trigger;
    std::vector<std::pair<std::string, float>> Parameters;
    std::vector<float> LayerWeights;
};

/// Sets the models out on grass in reading order, aims a camera at them and prints what each costs. A name that
/// ends in ".json" is that of an effect, which is played.
void BuildShowroom(Scene& scene, const std::vector<std::string>& models, const ShowroomSettings& settings);

}  // namespace Cinder
