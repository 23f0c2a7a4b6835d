#pragma once

namespace Cinder {

class AdRewardsUIScreen;
class Button;
class SceneObject;

namespace RateUS {
class RateUsController;
}

/// Dims the screen and stops presses while an ad is on its way. It starts hidden, and outlives scene loads.
SceneObject& BuildAdWaitingOverlay();

struct NoNetworkPopup {
    SceneObject& Root;
    Button& Retry;
};

NoNetworkPopup BuildNoNetworkPopup();

/// It starts closed.
RateUS::RateUsController& BuildRatingDialog();

/// Its button starts out unusable, and does nothing until it is bound.
AdRewardsUIScreen& BuildAdRewardsScreen(int coins);

}  // namespace Cinder
