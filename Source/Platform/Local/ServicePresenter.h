#pragma once

#include <functional>

#include "Engine/Scene/Scene.h"
#include "Platform/Services/AdClient.h"

namespace Cinder {

/// The face of the local ad and consent clients, which find it in the scene. It draws in front of everything else.
/// The scene is paused behind its full-screen views, so those can use no frame callback, routine or tween.
class ServicePresenter : public Component {
public:
    /// Null when the scene has none; then nothing can be shown.
    static ServicePresenter* Find() { return Scene::Current().Find<ServicePresenter>(); }

    /// `serial` counts the ads of this run, so that one tip can follow another.
    virtual void ShowBanner(BannerSize size, BannerPosition position, int serial, std::function<void()> onClick) = 0;
    virtual void HideBanner(BannerSize size) = 0;

    /// A rewarded ad can be closed at any time, any other once its count-down has reached 0.
    virtual void ShowAd(int serial, bool rewarded, std::function<void()> onClose) = 0;
    virtual void ShowCountdown(float secondsLeft, float secondsInAll) = 0;
    virtual void HideAd() = 0;

    virtual void ShowConsentForm(std::function<void(bool consents)> onAnswer) = 0;
    virtual void HideConsentForm() = 0;
};

}  // namespace Cinder
