#pragma once

#include <string>
#include <string_view>

#include "Engine/Scene/Component.h"

namespace Cinder {
class Button;
class Label;
}  // namespace Cinder

namespace Cinder::RateUS {

class StarsController;

/// The game's own rating dialog: four or five stars open the store page, fewer only earn a thank-you.
class RateUsController final : public Component {
public:
    /// 1 once a rating has been confirmed.
    static constexpr std::string_view RATE_US_KEY = "RATE_US_KEY";

    /// How often the dialog has opened.
    static constexpr std::string_view COUNT_RATE_US_KEY = "COUNT_RATE_US_KEY";

    Ref<StarsController> _starsController;
    Ref<Label> _thanksText;
    Ref<Button> _clouseButton;
    Ref<Button> _rateUsButton;
    Ref<SceneObject> _rateUsPanel;

    /// The store page. Only an https address is opened.
    std::string _googlePlaylink;
    Ref<SceneObject> _starsBlock;

    /// The dialog opens while it has opened at most this often before.
    int _maxCountShowRateUs = 2;

    /// Opens the dialog, unless the game has been rated or it has opened often enough.
    void ShowRateUs();
    void Clouse();
    void OnRateButtonClick();
    void SendRate(int stars);

    void OnCreate() override;
    void OnEnable() override { _ratedStars = 0; }
    void OnDisable() override;

private:
    void OnStarsChanged();

    int _ratedStars = 0;
};

}  // namespace Cinder::RateUS
