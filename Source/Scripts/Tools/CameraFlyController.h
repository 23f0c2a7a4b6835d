#pragma once

#include <optional>

#include "Engine/Scene/Component.h"

namespace Cinder {

/// Flies its object with W, A, S, D, Q and E and turns it with the mouse. The space key locks and frees the cursor.
class CameraFlyController final : public Component {
public:
    float xSensity = 5;
    float ySensity = 5;
    float speed = 12;

private:
    static constexpr float lookSmoothing = 3;

    void OnFrame() override;
    void Move();
    void Look(Vec2 mousePosition);

    std::optional<Vec2> lastMousePosition;
    std::optional<Vec2> lastMouseOffcet;
    std::optional<Vec3> lastMoveOffcet;
};

}  // namespace Cinder
