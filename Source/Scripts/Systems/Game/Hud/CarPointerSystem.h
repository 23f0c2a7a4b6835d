#pragma once

#include "Engine/Scene/Template.h"
#include "Scripts/Components/UIPointer.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class Camera;

/// Points the running firefighter to the parked fire car while that is off the screen.
class CarPointerSystem final : public Tornel::GameSystem {
public:
    Template<UIPointer> pointerTemplate;

    void OnInit() override;
    void OnUpdate() override;

private:
    void SetPointerActive(bool active);

    Ref<Camera> camera;
    Ref<UIPointer> pointer;
    bool pointerIsActive = true;
};

}  // namespace Cinder
