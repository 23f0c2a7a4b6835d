#pragma once

#include <optional>

#include "Engine/Scene/Component.h"

namespace Cinder {

/// Makes a marker turn, bob and pulse about its resting place.
class PointerMotionComponent final : public Component {
public:
    float rotateSpeed = 0;  ///< Degrees a second.
    float moveSpeed = 0;    ///< Radians a second, as is scaleSpeed.
    float scaleSpeed = 0;
    Vec3 moveAmplitude;
    Vec3 rotateAxis = Axis::Up;
    Vec3 scaleAmplitude;

    /// The resting place, as a local position.
    void SetPivot(Vec3 pivot) { startPosition = pivot; }

    void OnCreate() override;

private:
    void OnLateFrame() override;

    std::optional<Vec3> startPosition;
    Vec3 startScale;
};

}  // namespace Cinder
