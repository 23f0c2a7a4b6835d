#pragma once

#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class Camera;

/// Turns the runner to the camera while he stands in his shop.
class PlayerShopAlignSystem final : public Tornel::GameSystem {
public:
    void OnInit() override;

private:
    static constexpr float restingDeflection = 0.05f;

    void FaceCamera();

    Ref<Camera> camera;
};

}  // namespace Cinder
