#pragma once

#include "AdsManager.h"
#include "Engine/Scene/Scene.h"

namespace Cinder {

/// From the ad manager's start until its rewarded ad and its video interstitial are loaded.
inline constexpr float AdPreloadSeconds = 2.2f;

/// From a request for one of those until it is on screen.
inline constexpr float AdDisplaySeconds = 0.6f;

/// An ad manager with a bare overlay. It starts, and becomes AdsManager::Instance, with the next frame.
inline AdsManager& AddBareAdsManager() {
    SceneObject& object = Scene::Current().Create("Ads");
    auto& manager = object.Add<AdsManager>();
    manager.adloading = object.AddChild("Overlay");
    manager.adloading->SetActive(false);
    return manager;
}

}  // namespace Cinder
