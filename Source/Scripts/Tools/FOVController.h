#pragma once

#include "Engine/Scene/Component.h"

namespace Cinder {

class Camera;
class Slider;

/// A slider for the camera's field of view, on a panel that hides itself when left alone.
class FOVController final : public Component {
public:
    /// All optional; the camera defaults to the main one.
    Ref<Camera> mainCamera;
    Ref<Slider> fovSlider;
    Ref<SceneObject> sliderPanel;

    float minFOV = 60;
    float maxFOV = 150;

    void ToggleSlider();
    void SetFOVFromSlider(float value);
    void StartAutoHideTimer();

    void OnStart() override;

private:
    static constexpr float autoHideDelay = 4;

    void SetSliderVisible(bool visible);
    Routine AutoHide();

    bool isSliderVisible = false;
    RunningRoutine autoHide;
};

}  // namespace Cinder
