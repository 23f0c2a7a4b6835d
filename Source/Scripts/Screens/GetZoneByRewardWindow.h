#pragma once

#include <functional>

#include "Engine/Scene/Component.h"
#include "RewardedOffer.h"

namespace Cinder {

class Button;
class RewardedAdScreen;

/// Offers a locked zone for an ad. Its own object stays active; `window` is what comes and goes.
class GetZoneByRewardWindow final : public Component {
public:
    Ref<SceneObject> window;
    Ref<Button> getZoneButton;
    Ref<Button> closeButton;
    Ref<RewardedAdScreen> rewardedAdScreen;

    /// Shows the offer. `callback` runs when an ad has paid, in place of that of any earlier offer.
    void TryGetZone(std::function<void()> callback);

    void OnCreate() override;

private:
    void OnRewardComplete();

    std::function<void()> _completeGetZoneByReward;
    RewardedOffer offer;
};

}  // namespace Cinder
