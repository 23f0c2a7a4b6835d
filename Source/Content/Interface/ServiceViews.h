#pragma once

#include <array>

#include "Engine/UI/Sprite.h"
#include "Platform/Local/ServicePresenter.h"

namespace Cinder {

class Button;
class Image;
class Label;
class Slider;

/// The house ads and the consent form, on a canvas of their own that outlives scene loads. The ads are the tips of
/// `Assets/Design/SafetyTips.json`.
class ServiceViews final : public ServicePresenter {
public:
    static ServiceViews& Create();

    /// Ends a rewarded ad before its time; shown only while that would forfeit the reward.
    Ref<Button> SkipButton;

    /// Ends an ad once its count-down is over.
    Ref<Button> ContinueButton;
    Ref<Button> AllowButton;
    Ref<Button> RefuseButton;

    bool ShowsBanner(BannerSize size = BannerSize::Standard) const;
    bool ShowsAd() const { return ad.Root->IsActive(); }
    bool ShowsConsentForm() const { return form->IsActive(); }

    void ShowBanner(BannerSize size, BannerPosition position, int serial, std::function<void()> onClick) override;
    void HideBanner(BannerSize size) override;
    void ShowAd(int serial, bool rewarded, std::function<void()> onClose) override;
    void ShowCountdown(float secondsLeft, float secondsInAll) override;
    void HideAd() override;
    void ShowConsentForm(std::function<void(bool consents)> onAnswer) override;
    void HideConsentForm() override;

private:
    struct Tip {
        Sprite Icon;
        std::string Text;
    };

    /// Any of the views that show a tip.
    struct Card {
        Ref<SceneObject> Root;
        Ref<Image> Icon;
        Ref<Label> Text;
        std::function<void()> OnPress;
    };

    void ReadTips();
    void BuildBanner();
    void BuildRectangle();
    void BuildAd();
    void BuildForm();
    Card& BannerOf(BannerSize size) { return banners.at(static_cast<size_t>(size)); }
    void Present(Card& card, int serial, std::function<void()> onPress) const;

    std::vector<Tip> tips;
    std::array<Card, 2> banners;
    Card ad;
    Ref<Slider> countdownBar;
    Ref<Label> countdownNumber;
    Ref<Label> continueText;
    Ref<SceneObject> form;
    std::function<void(bool)> answer;
};

}  // namespace Cinder
