/*
 * Maps a slider onto the camera's field of view and hides its panel after a delay, which each
 * change made while the panel is visible starts afresh.
 */
#include "Scripts/Tools/FOVController.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Slider.h"

namespace Cinder {

void FOVController::OnStart() {
    if (!mainCamera) mainCamera = Camera::Main();
    if (fovSlider) {  // A slider counts from 0, so it holds the degrees above the least.
        fovSlider->SetMaxValue(maxFOV - minFOV);
        fovSlider->SetValue(0);
        // Added after the slider is reset, so the reset does not reach it; with limits of 60 and
        // 150, a slider value of 30 gives 90 degrees.
        fovSlider->OnValueChanged.Add(this, [this](float value) { SetFOVFromSlider(minFOV + value); });
    }
    SetSliderVisible(false);
    mainCamera->FieldOfView = minFOV;
}

void FOVController::ToggleSlider() {
    SetSliderVisible(!isSliderVisible);
    if (isSliderVisible) {
        StartAutoHideTimer();
    } else {
        autoHide.Stop();
    }
}

void FOVController::SetFOVFromSlider(float value) {
    mainCamera->FieldOfView = value;
    if (isSliderVisible) StartAutoHideTimer();
}

void FOVController::StartAutoHideTimer() {
    // An earlier countdown left running would hide the panel too soon.
    autoHide.Stop();
    autoHide = Start(AutoHide());
}

void FOVController::SetSliderVisible(bool visible) {
    isSliderVisible = visible;
    if (sliderPanel) sliderPanel->SetActive(visible);
}

Routine FOVController::AutoHide() {
    co_await Seconds(autoHideDelay);
    SetSliderVisible(false);
}

}  // namespace Cinder
