#pragma once

#include <optional>
#include <string>

namespace Cinder {

/// Names the animation parameters of the runner and of the helpers.
class AnimatorProperties {
public:
    std::string speedParamName;           ///< The running blend, 0 at rest.
    std::string animationSpeedParamName;  ///< The play rate.
    std::string sideMoveOffcetParamName;

    /// The layer of the raised extinguisher.
    int UpLayerIndex = 0;

    // Each is worked out at its first use.
    int SpeedHash() const;
    int AnimationSpeedHash() const;
    int SideMoveOffcetHash() const;

private:
    mutable std::optional<int> speedHash;
    mutable std::optional<int> animationSpeedHash;
    mutable std::optional<int> sideMoveOffcetHash;
};

}  // namespace Cinder
