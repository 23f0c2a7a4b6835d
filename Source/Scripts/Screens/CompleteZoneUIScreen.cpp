/*
 * Carries one completed zone from the showing of its panel to the payment. ShowPanel stores a debt
 * in the preferences and sets the pointer swinging; a button then settles which amount is due, and
 * HidePanel pays it and resets the panel. The background's BlocksPointer doubles as the record of
 * whether the panel is up, and _useRewardCoins as that of the choice. A debt still stored at the
 * next start is settled by PayOwedReward.
 */
#include "Scripts/Screens/CompleteZoneUIScreen.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/FadeGroup.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Platform/Platform.h"
#include "RateUsController.h"
#include "RateUsSystem.h"
#include "Scripts/Screens/RewardedAdScreen.h"
#include "Scripts/Systems/Game/Hud/CoinsAnimationSystem.h"
#include "Tornel/Bootstrap.h"
#include "Tornel/UI/UIManager.h"

namespace Cinder {
namespace {

constexpr float hideDelayAfterAd = 0.1f;

/// The counts of completed zones at which the player is asked for stars.
constexpr std::array ratingAtZones{5, 10};

int StoredCount(std::string_view key) {
    // Brings a stored value into range: -4 reads as 0.
    return std::clamp(Platform::Preferences().GetInt(key), 0, Tornel::LargestCount);
}

}  // namespace

void CompleteZoneUIScreen::OnStart() {
    // Must be read before PayOwedReward runs, because CountZone writes this field over the stored
    // count.
    _currentZoneActives = StoredCount(CURRENT_ZONE_VALUE_KEY);
    _rewardButton->OnClick.Add(this, &CompleteZoneUIScreen::RewardButtonClick);
    _interButton->OnClick.Add(this, &CompleteZoneUIScreen::NextButtonClick);
    _rewardSlider->OnValueChanged.Add(this, &CompleteZoneUIScreen::TextUpdate);
    ShrinkButtons();
    After(0, [this] { PayOwedReward(); });  // once the record is loaded and the coins can fly
}

bool CompleteZoneUIScreen::IsShowing() const {
    return _background->BlocksPointer;
}

void CompleteZoneUIScreen::ShowPanel() {
    pendingHide.Complete();  // The last zone's ad has paid; its reward must not be lost to this one.

    Platform::Preferences().SetInt(showPanelCountKey, StoredCount(showPanelCountKey) + 1);
    // Set after the completion above, whose payment deletes this key; in the other order the new
    // panel would carry no debt.
    Platform::Preferences().SetInt(owedRewardKey, 1);
    _background->BlocksPointer = true;
    _useRewardCoins = false;
    Tornel::UIManager::GetUIScreen<RewardedAdScreen>().GameBoosterReceiveWindow->Object().SetActive(false);
    _defaultCoinsText->SetText(fmt::format("+{0}", _defaultCoins));
    StartMoveSlider();
    PlayShowAnimation();
}

// The fades run one after the other, to 0.4 s and 0.9 s, while the reward button grows during the
// first second. The plain button starts only then and is full size at 1.5 s.
void CompleteZoneUIScreen::PlayShowAnimation() {
    constexpr float fadeIn = 0.4f;
    constexpr float settle = 0.5f;
    constexpr float settledAlpha = 0.99f;
    constexpr float rewardButtonGrowth = 1;
    constexpr float nextButtonGrowth = 0.5f;

    _showsequence.Kill();
    _showsequence = Sequence(*this)
                        .Append(_canvasGroup->FadeTo(1, fadeIn))
                        .Append(_canvasGroup->FadeTo(settledAlpha, settle))
                        .Insert(0, Tweens::Scale(_rewardButton->Object(), Vec3(1), rewardButtonGrowth))
                        .Insert(rewardButtonGrowth, Tweens::Scale(_interButton->Object(), Vec3(1), nextButtonGrowth));
}

void CompleteZoneUIScreen::HidePanel() {
    // Compares for equality, so with indexCount 3 the fourth showing no longer asks.
    if (StoredCount(showPanelCountKey) == indexCount) Tornel::Bootstrap::GetSystem<RateUsSystem>().ShowRateMe();
    // Has to come before the reset below, which clears both the showing state and the choice that
    // this line reads.
    if (IsShowing()) Pay(_useRewardCoins ? _rewardCoins : _defaultCoins);

    _showsequence.Kill();
    pendingHide.Kill();
    offer.Cancel();

    _background->BlocksPointer = false;
    _canvasGroup->Alpha = 0;
    _fade->Alpha = 0;
    StopSlider();
    ShrinkButtons();
    _useRewardCoins = false;
    // Raised last, so that listeners find the panel already hidden and reset.
    OnHide.Raise();
}

void CompleteZoneUIScreen::RewardButtonClick() {
    if (!AwaitsChoice()) return;
    // Stops the pointer where it is instead of calling StopSlider, which would move it to 0 and
    // lose the band the player hit.
    _sliderRoutine.Kill();
    offer.Show([this] { OnRewardComplete(); });
}

void CompleteZoneUIScreen::OnRewardComplete() {
    // From here AwaitsChoice is false, so a press on either button during the delay cannot pay a
    // second time.
    _useRewardCoins = true;
    // Counted with the payment, so that a game ended in between counts the zone once, with the reward owed.
    pendingHide = After(hideDelayAfterAd, [this] {
        CountZone();
        HidePanel();
    });
}

void CompleteZoneUIScreen::NextButtonClick() {
    if (!AwaitsChoice()) return;
    HidePanel();
    CountZone();
    // Tested after CountZone, so this zone is included: a count of 4 before the press becomes 5
    // and asks.
    if (std::ranges::count(ratingAtZones, _currentZoneActives) > 0) _rateUsController->ShowRateUs();
}

void CompleteZoneUIScreen::TextUpdate(float value) {
    // With three multipliers this is 5. The middle, 0.5, gives band 0 and times 5; either end
    // gives 0.5 * 5 = 2.5, cut to band 2 and times 2, so the ends stay inside the list.
    const auto bands = static_cast<float>(2 * std::ssize(_rewardMultipliers) - 1);
    const auto band = static_cast<size_t>(std::max(std::abs(value - 0.5f) * bands, 0.0f));
    _rewardCoins = _defaultCoins * _rewardMultipliers.at(band);
    _rewardMoneyCount->SetNumber(_rewardCoins);
}

void CompleteZoneUIScreen::StartMoveSlider() {
    StopSlider();
    const auto move = [this](float value) { _rewardSlider->SetValue(value); };
    // _rewardCoins is set only in TextUpdate, so the amount follows the pointer through the
    // slider's change event.
    _sliderRoutine = Tweens::Value(*this, 0.0f, 1.0f, _timeSliderMoving, move).With(Ease::InOutQuint).Yoyo();
}

void CompleteZoneUIScreen::StopSlider() {
    _sliderRoutine.Kill();
    _rewardSlider->SetValue(0);
}

// Puts the buttons at the size from which PlayShowAnimation grows them, at the start and after
// every hiding.
void CompleteZoneUIScreen::ShrinkButtons() const {
    _rewardButton->Object().SetLocalScale({});
    _interButton->Object().SetLocalScale({});
}

void CompleteZoneUIScreen::CountZone() {
    Platform::Preferences().SetInt(CURRENT_ZONE_VALUE_KEY, ++_currentZoneActives);
}

// The choice is not stored with the debt, so the plain amount is all that can be paid here. The
// zone is counted too, since neither button's path got to finish.
void CompleteZoneUIScreen::PayOwedReward() {
    if (!Platform::Preferences().HasKey(owedRewardKey)) return;
    CountZone();
    Add(_defaultCoins);
    if (!IsShowing()) Platform::Preferences().DeleteKey(owedRewardKey);  // else it stands for the panel now up
    Tornel::Bootstrap::SaveGame();
}

// The money is saved in the frame that ends the debt, so that one commit holds both.
void CompleteZoneUIScreen::Pay(int count) const {
    Add(count);
    Platform::Preferences().DeleteKey(owedRewardKey);
    Tornel::Bootstrap::SaveGame();
}

void CompleteZoneUIScreen::Add(int count) const {
    Log::Info("Complete Level coins {0}", count);
    Tornel::Bootstrap::PlayerData->Wallet.AddMoney(static_cast<float>(count));
    Tornel::Bootstrap::GetSystem<CoinsAnimationSystem>().ProduceCoinsAnimation(Vec2(_rewardButton->Position()));
}

}  // namespace Cinder
