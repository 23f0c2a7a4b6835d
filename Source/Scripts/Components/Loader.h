/*
 * Empties the loading bar at creation, then at start sets it filling and begins the scene switch's
 * wait. Both run for the switch's own time, so the bar is full at about the moment the scene
 * loads.
 */
#pragma once

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Components/InitSceneSwitch.h"

namespace Cinder {

/// Fills the loading screen's bar while the scene switch waits.
class Loader final : public Component {
public:
    Ref<Canvas> loadingScreen;
    Ref<Label> LoadingPercentage;
    Ref<Image> LoadingProgressBar;
    Ref<InitSceneSwitch> _initSceneSwitch;

    void SetLoadingTime(float time) { LoadingProgressBar->FillTo(1, time); }

    void OnCreate() override { LoadingProgressBar->SetFill(0); }

    void OnStart() override {
        SetLoadingTime(_initSceneSwitch->Time());
        _initSceneSwitch->Init();
    }
};

}  // namespace Cinder
