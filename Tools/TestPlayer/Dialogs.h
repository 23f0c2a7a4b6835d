#pragma once

#include <string_view>

#include "Engine/Core/Ref.h"

namespace Cinder {

class Application;
class Finger;
class ServiceViews;

/// What the test player does about rewarded ads.
enum class AdPolicy { Watch, Close, None };

/// Answers whatever stands in front of the game: the consent form, ads, and the windows that dim the screen.
class Dialogs {
public:
    Dialogs(Application& played, Finger& acting, AdPolicy adPolicy)
        : application(played), finger(acting), ads(adPolicy) {}

    /// The consent form and ads. Call it every frame; it names what is in front, or gives an empty text.
    std::string_view AnswerServices();

    /// The game's own windows, likewise.
    std::string_view AnswerGame();

    /// Whether the next booster on offer is taken, whatever the policy on ads.
    bool WantsBooster = false;

private:
    void AnswerZonePanel();

    Application& application;
    Finger& finger;
    AdPolicy ads;
    Ref<ServiceViews> views;
    int framesBehindService = 0;
    int framesBehindWindow = 0;
    bool askedForAd = false;  // on the zone panel that is showing
};

}  // namespace Cinder
