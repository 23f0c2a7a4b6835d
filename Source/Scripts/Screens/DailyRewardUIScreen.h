#pragma once

#include <vector>

#include "Tornel/UI/UIScreen.h"

namespace Cinder {

class Button;

/// The marks of one day's card.
struct DailyRewardItemUI {
    Ref<SceneObject> ReceivedItem;  ///< On a day that is claimed.
    Ref<SceneObject> DarkPanel;     ///< On a day still ahead.
    Ref<SceneObject> GoldFrame;     ///< On the day that is next.
};

/// The seven-day calendar.
class DailyRewardUIScreen final : public Tornel::UIScreen {
public:
    Ref<SceneObject> PanelParent;
    Ref<Button> CloseButton;
    Ref<Button> ClaimButton;
    std::vector<DailyRewardItemUI> DailyRewardItems;
};

}  // namespace Cinder
