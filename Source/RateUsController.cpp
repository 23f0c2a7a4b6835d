/*
 * Runs the rating dialog from opening to thank-you, with two stored numbers deciding whether it
 * may open at all. Opening subscribes to the star row, whose changes switch the confirm button on
 * or off; confirming reads the stars, stores the rating and may open the store page. Disabling the
 * component ends the subscription.
 */
#include "RateUsController.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Platform/Platform.h"
#include "StarsController.h"

namespace Cinder::RateUS {
namespace {
constexpr int fewestStarsForStore = 4;
}

void RateUsController::ShowRateUs() {
    PreferenceStore& preferences = Platform::Preferences();
    const int count = preferences.GetInt(COUNT_RATE_US_KEY);
    // With the default limit of 2 the dialog opens at stored counts 0, 1 and 2, so three times in
    // all; at 3 it stays shut.
    if (preferences.GetInt(RATE_US_KEY) == 1 || count > _maxCountShowRateUs) return;
    preferences.SetInt(COUNT_RATE_US_KEY, count + 1);

    // Subscribed before the stars are cleared, so that a change raised by the clearing already
    // reaches the button.
    _starsController->OnChangedStars.Add(this, &RateUsController::OnStarsChanged);
    _ratedStars = 0;
    _starsController->OnStarClick(-1);
    _rateUsPanel->SetActive(true);
}

void RateUsController::Clouse() {
    _rateUsPanel->SetActive(false);
}

void RateUsController::OnRateButtonClick() {
    // Stored for any number of stars, so a low rating also stops later openings.
    Platform::Preferences().SetInt(RATE_US_KEY, 1);
    _rateUsButton->Object().SetActive(false);
    _ratedStars = _starsController->CurrentStars();
    _starsBlock->SetActive(false);
    // Four stars reach the store page; three go straight to the thanks.
    if (_ratedStars >= fewestStarsForStore) SendRate(_ratedStars);
    _thanksText->Object().SetActive(true);
}

void RateUsController::SendRate(int /*stars*/) {
    Platform::OpenAddress(_googlePlaylink);
}

void RateUsController::OnCreate() {
    _rateUsButton->Interactable = false;
    _clouseButton->OnClick.Add(this, &RateUsController::Clouse);
    _rateUsButton->OnClick.Add(this, &RateUsController::OnRateButtonClick);
}

void RateUsController::OnDisable() {
    // The star row may already be gone when the scene is torn down.
    if (_starsController) _starsController->OnChangedStars.Remove(this, &RateUsController::OnStarsChanged);
}

void RateUsController::OnStarsChanged() {
    _rateUsButton->Interactable = _starsController->CurrentStars() > 0;
}

}  // namespace Cinder::RateUS
