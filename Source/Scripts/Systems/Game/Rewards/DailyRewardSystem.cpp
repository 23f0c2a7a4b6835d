/*
 * Runs the reward calendar from three stored values: the date of the last claim, the number of
 * claims and the date on which the final booster was received. OnInit builds the rewards in day
 * order, so the number of claims is also the index of the next reward. A claim pays, stores the
 * new state, saves the game and then redraws the panel. At start, what is left of the final
 * booster is activated again.
 */
#include "Scripts/Systems/Game/Rewards/DailyRewardSystem.h"

#include <algorithm>

#include "Platform/Platform.h"
#include "Scripts/Extensions/ButtonExtensions.h"
#include "Scripts/Extensions/TimingExtensions.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {

void DailyRewardSystem::OnInit() {
    for (const int money : DailyMoney) {
        dailyRewardBaseList.push_back(std::make_unique<ClaimMoneyDailyReward>(money, true));
    }
    dailyRewardBaseList.push_back(std::make_unique<ClaimDayBoosterReward>(_sevenDayBooster));

    ClosePanel();
    screen->CloseButton->OnClick.Add(this, &DailyRewardSystem::ClosePanel);
    screen->ClaimButton->OnClick.Add(this, &DailyRewardSystem::ClaimReward);

    // A new player's first reward is due at once.
    if (!LastDate()) SerializableDate::Store(dailyRewardLastDateSaveKey, GetCurrentDate() - std::chrono::days(1));
    if (HasDaysLeft()) RefreshPanel();
    After(0, [this] { RefreshSevenDayReward(); });  // once every system listens
    TryOpenDailyRewardsWindow();
}

int DailyRewardSystem::ReceivedRewardsCount() {
    // A stored count outside 0 to 7 is brought back into that range.
    return std::clamp(Platform::Preferences().GetInt(receivedRewardsCountSaveKey), 0, DayCount);
}

SerializableDate DailyRewardSystem::GetCurrentDate() {
    return SerializableDate::FromDateTime(TimingExtensions::NetworkTime());
}

bool DailyRewardSystem::RewardClaimIsAvailable() {
    const std::optional<SerializableDate> last = LastDate();
    // The comparison is strict, so a claim made today blocks another until the date moves on. With
    // no stored date the answer is false, which is why OnInit stores yesterday's for a new player.
    return last && *last < GetCurrentDate().YMD();
}

void DailyRewardSystem::TryOpenDailyRewardsWindow() const {
    // Until the tutorial is complete, neither the window nor the movement hint is touched.
    if (!PlayerData->TutorialData.TutorialCompleteness()) return;
    const bool open = HasDaysLeft() && RewardClaimIsAvailable();
    screen->PanelParent->SetActive(open);
    _moveTutorialContent->SetActive(!open);
}

void DailyRewardSystem::ClosePanel() const {
    screen->PanelParent->SetActive(false);
}

void DailyRewardSystem::RefreshPanel() const {
    const int claimed = ReceivedRewardsCount();
    // With two claims, days 0 and 1 are marked as received, day 2 gets the gold frame and the
    // later ones are darkened.
    for (int day = 0; const DailyRewardItemUI& item : screen->DailyRewardItems) {
        item.ReceivedItem->SetActive(day < claimed);
        item.DarkPanel->SetActive(day > claimed);
        item.GoldFrame->SetActive(day == claimed);
        ++day;
    }
    SetClaimButtonActive(RewardClaimIsAvailable());
}

void DailyRewardSystem::SetClaimButtonActive(bool value) const {
    ButtonExtensions::SetClickable(*screen->ClaimButton, value);
}

void DailyRewardSystem::ClaimReward() const {
    const int claimed = ReceivedRewardsCount();
    // The count must be below DayCount here, since at() throws for an index past the last reward.
    dailyRewardBaseList.at(static_cast<size_t>(claimed))->ClaimReward();
    SerializableDate::Store(dailyRewardLastDateSaveKey, GetCurrentDate().YMD());
    Platform::Preferences().SetInt(receivedRewardsCountSaveKey, claimed + 1);
    // The count has just been raised, so this holds from the seventh claim. The full date is
    // stored rather than YMD(), because RefreshSevenDayReward measures the elapsed time in
    // seconds.
    if (AllRewardsIsClaim()) SerializableDate::Store(waterBoosterReceiveDateSaveKey, GetCurrentDate());
    Tornel::Bootstrap::SaveGame();

    ClosePanel();
    // Comes after the new date is stored, so the claim button is drawn as not clickable.
    RefreshPanel();
}

void DailyRewardSystem::RefreshSevenDayReward() const {
    const std::optional<SerializableDate> received = WaterBoosterReceiveDate();
    if (!received) return;

    const std::chrono::duration<double> elapsed = TimingExtensions::NetworkTime() - received->ToDateTime();
    GameBooster rest = _sevenDayBooster;
    // A duration of 86400 with 3600.4 seconds gone leaves 82800 after rounding. At zero or less
    // the booster has run out and is not activated.
    rest.Duration = RoundToEven(rest.Duration - elapsed.count());
    if (rest.Duration > 0) GameData->GameBoostersData.ActivateBooster(rest);
}

}  // namespace Cinder
