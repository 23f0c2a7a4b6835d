#pragma once

#include <memory>
#include <optional>

#include "Platform/Services/ReviewClient.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

/// Asks the platform's store for its in-app review dialog.
class RateUsSystem final : public Tornel::GameSystem {
public:
    /// Seconds of game time from ShowRateMe to the request.
    float _firstTimeShowRateUS = 10;

    /// Reserved for a second request.
    float _secondTimeShowRateUs = 300;

    /// Asks every time; whether a dialog shows is the store's decision.
    void ShowRateMe() { Start(Review()); }

    /// Whether a review flow has ever run to its end.
    static bool rated();
    static void SetRated();

private:
    Routine Review();

    std::shared_ptr<ReviewClient> reviewManager;
    std::optional<ReviewInfo> _playReviewInfo;
};

}  // namespace Cinder
