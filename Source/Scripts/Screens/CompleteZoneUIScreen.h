#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "RewardedOffer.h"

namespace Cinder {

class Button;
class FadeGroup;
class Image;
class Label;
class Slider;

namespace RateUS {
class RateUsController;
}

/// The panel that pays for a completed zone: the plain reward, or for an ad that reward times the band under a
/// swinging pointer. Its object stays active; hidden, it is transparent and takes no input.
class CompleteZoneUIScreen final : public Component {
public:
    static constexpr const char* CURRENT_ZONE_VALUE_KEY = "CURRENT_ZONE_VALUE_KEY";

    Ref<FadeGroup> _canvasGroup;
    Ref<FadeGroup> _fade;

    /// Blocks the pointer exactly while the panel is showing.
    Ref<Image> _background;
    Ref<Button> _interButton;
    Ref<Button> _rewardButton;
    Ref<Slider> _rewardSlider;
    int _defaultCoins = 0;
    Ref<Label> _defaultCoinsText;
    Ref<Label> _rewardMoneyCount;
    float _timeSliderMoving = 1.5f;

    /// From the middle band outwards.
    std::vector<int> _rewardMultipliers{5, 3, 2};
    Ref<RateUS::RateUsController> _rateUsController;

    /// The showing at which the store's review is asked for.
    int indexCount = 3;
    std::string showPanelCountKey = "WinPanelShow";

    /// Set while a shown panel's reward is unpaid; a game that ends then is paid the plain reward at its next start.
    static constexpr const char* owedRewardKey = "CompleteZoneOwedReward";

    /// Raised by every HidePanel, even of a hidden panel.
    Event<> OnHide;

    void ShowPanel();

    /// Pays, and saves the game, if the panel was showing.
    void HidePanel();
    bool IsShowing() const;

    void OnStart() override;

private:
    /// False also in the moment between an ad's reward and the hiding that pays it.
    bool AwaitsChoice() const { return IsShowing() && !_useRewardCoins; }

    void PlayShowAnimation();
    void RewardButtonClick();
    void NextButtonClick();
    void OnRewardComplete();
    void TextUpdate(float value);
    void StartMoveSlider();
    void StopSlider();
    void ShrinkButtons() const;
    void CountZone();
    void PayOwedReward();
    void Pay(int count) const;
    void Add(int count) const;

    Tween _sliderRoutine;
    Tween _showsequence;
    Tween pendingHide;
    RewardedOffer offer;
    int _rewardCoins = 0;
    bool _useRewardCoins = false;
    int _currentZoneActives = 0;
};

}  // namespace Cinder
