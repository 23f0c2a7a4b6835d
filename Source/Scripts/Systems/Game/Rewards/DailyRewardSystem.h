#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "Scripts/Data/SerializableDate.h"
#include "Scripts/Screens/DailyRewardUIScreen.h"
#include "Scripts/Systems/Game/Rewards/DailyRewards.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

/// The seven-day calendar: one claim a calendar day, in a fixed order, offered as the game starts. Skipped days are
/// not made up, and after the last claim it is over for good.
class DailyRewardSystem final : public Tornel::GameSystemWithScreen<DailyRewardUIScreen> {
public:
    /// What the days before the last one pay.
    static constexpr std::array DailyMoney{250, 750, 1500, 1750, 2500, 10000};
    static constexpr int DayCount = DailyMoney.size() + 1;

    /// Its duration goes on running between two runs of the game.
    GameBooster _sevenDayBooster;

    /// The movement hint, which gives way to the window.
    Ref<SceneObject> _moveTutorialContent;

    static int ReceivedRewardsCount();
    static bool AllRewardsIsClaim() { return ReceivedRewardsCount() >= DayCount; }

    /// Whether the last claim was on an earlier day, by the device's clock.
    static bool RewardClaimIsAvailable();

    void OnInit() override;

private:
    static constexpr const char* dailyRewardLastDateSaveKey = "DailyRewardLastDate";
    static constexpr const char* receivedRewardsCountSaveKey = "ReceivedRewardsCount";
    static constexpr const char* waterBoosterReceiveDateSaveKey = "WaterBoosterReceiveDateSaveKey";

    static SerializableDate GetCurrentDate();
    static std::optional<SerializableDate> LastDate() { return SerializableDate::Load(dailyRewardLastDateSaveKey); }
    static std::optional<SerializableDate> WaterBoosterReceiveDate() {
        return SerializableDate::Load(waterBoosterReceiveDateSaveKey);
    }

    bool HasDaysLeft() const { return ReceivedRewardsCount() < std::ssize(screen->DailyRewardItems); }
    void TryOpenDailyRewardsWindow() const;
    void ClosePanel() const;
    void RefreshPanel() const;
    void SetClaimButtonActive(bool value) const;
    void ClaimReward() const;
    void RefreshSevenDayReward() const;

    std::vector<std::unique_ptr<DailyRewardBase>> dailyRewardBaseList;
};

}  // namespace Cinder
