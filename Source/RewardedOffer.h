#pragma once

#include <functional>

#include "Engine/Core/Event.h"

namespace Cinder {

/// One offer of something for a rewarded ad; keep it as a member of whatever makes the offer. It has at most one
/// listener waiting on AdsManager::OnRewardedAdCompletedEvent, so one ad never pays it twice. An ad that fails or is
/// closed early leaves it waiting: the next ad that pays, whoever asked for it, grants this offer too.
class RewardedOffer : public Tracked {
public:
    ~RewardedOffer() { Cancel(); }

    /// Asks for a rewarded ad. `grant` runs once, when an ad pays, and takes the place of any that still waits.
    void Show(std::function<void()> grant);

    /// Stops waiting.
    void Cancel();
    bool IsWaiting() const { return listener != ListenerToken::None; }

private:
    ListenerToken listener = ListenerToken::None;
};

}  // namespace Cinder
