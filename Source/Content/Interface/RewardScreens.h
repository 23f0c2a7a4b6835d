#pragma once

#include "Engine/Core/Ref.h"

// Each adds its canvases to the current scene, with every window hidden.
namespace Cinder {

class CompleteZoneUIScreen;
class DailyRewardUIScreen;
class FortuneWheelScreen;
class Label;
class RewardedAdScreen;
struct GameBooster;

/// The offers of a booster, of money and of a zone, and the count-downs.
RewardedAdScreen& BuildRewardedAdScreen();

/// Its plain reward and its rating dialog are for the scene to set.
CompleteZoneUIScreen& BuildCompleteZonePanel();

struct FortuneWheelParts {
    Ref<FortuneWheelScreen> Screen;
    Ref<Label> ExtraSpins;
};

FortuneWheelParts BuildFortuneWheel();
DailyRewardUIScreen& BuildDailyCalendar(const GameBooster& lastDayBooster);

}  // namespace Cinder
