#pragma once

#include "Scripts/Screens/GameBoostersReceiveWindow.h"
#include "Scripts/Screens/GameBoostersTimersWindow.h"
#include "Scripts/Screens/GetZoneByRewardWindow.h"
#include "Scripts/Screens/RewardZoneWindow.h"
#include "Scripts/Screens/VipZoneTimerWindow.h"
#include "Tornel/UI/UIScreen.h"

namespace Cinder {

/// Holds the windows of every offer that is paid with an ad.
class RewardedAdScreen final : public Tornel::UIScreen {
public:
    // The timed money offer.
    Ref<SceneObject> RewardPanel;
    Ref<Label> RewardText;
    Ref<Cinder::Button> Button;
    Ref<Cinder::Button> CloseButton;
    Ref<SceneObject> InactiveButton;  ///< Stands in for Button while there is nothing to take.
    Ref<Label> TimeText;

    Ref<GameBoostersReceiveWindow> GameBoosterReceiveWindow;
    Ref<Cinder::GameBoostersTimersWindow> GameBoostersTimersWindow;
    Ref<Cinder::RewardZoneWindow> RewardZoneWindow;
    Ref<Cinder::VipZoneTimerWindow> VipZoneTimerWindow;
    Ref<Cinder::GetZoneByRewardWindow> GetZoneByRewardWindow;
};

}  // namespace Cinder
