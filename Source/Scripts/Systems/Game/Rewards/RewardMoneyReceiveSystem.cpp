/*
 * Entering the reward zone opens a panel that offers money for an ad, and leaving the zone or
 * pressing the close button shuts it. A click on the offer shows the ad, whose completion pays the
 * amount and starts a wait of 150 seconds. That wait runs down every frame, whether the panel is
 * open or not.
 */
#include "Scripts/Systems/Game/Rewards/RewardMoneyReceiveSystem.h"

#include <algorithm>

#include <fmt/format.h>

#include "AdsManager.h"
#include "Engine/Core/Random.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Extensions/MathExtensions.h"
#include "Scripts/Extensions/TimingExtensions.h"
#include "Scripts/Systems/Game/Hud/CoinsAnimationSystem.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {
namespace {

// The offer counts as due when at most a tenth of a second is left.
constexpr float dueWithin = 0.1f;
constexpr int amountStep = 10;

}  // namespace

void RewardMoneyReceiveSystem::OnInit() {
    bounds = GameZoneBoundsComponent::FirstOfKind(GameZoneID::Reward_Ad_Zone);
    if (!PlayerData->TutorialData.TutorialCompleteness()) {
        SetPeopleActive(false);
        PlayerData->TutorialData.OnTutorialComplete.Add(this, [this] { SetPeopleActive(true); });
    }

    const auto open = [this](const ZoneArgs&) { SetRewardPanelActive(true); };
    // The default argument lets the same handler serve the zone event, the button, which passes
    // nothing, and the direct call below.
    const auto close = [this](const ZoneArgs& = {}) { SetRewardPanelActive(false); };
    GameData->GameZonesInfo.GetGameZoneEnterEvent(GameZoneID::Reward_Ad_Zone).AddListener(this, open);
    GameData->GameZonesInfo.GetGameZoneExitEvent(GameZoneID::Reward_Ad_Zone).AddListener(this, close);
    screen->CloseButton->OnClick.Add(this, close);
    screen->Button->OnClick.Add(this, &RewardMoneyReceiveSystem::OnTakeClick);
    close();
}

void RewardMoneyReceiveSystem::OnUpdate() {
    timeToNextReward = std::max(timeToNextReward - Time::Delta(), 0.0f);
    if (isOpen) ShowTimeLeft();
}

void RewardMoneyReceiveSystem::SetPeopleActive(bool value) const {
    peopleObject->SetActive(value);
    bounds->SetActive(value);
}

void RewardMoneyReceiveSystem::SetRewardPanelActive(bool active) {
    isOpen = active;
    screen->RewardPanel->SetActive(active);
    if (active) UpdateRewardPanel();
}

// Chooses between the offer and the waiting state at the moment the panel opens; OnUpdate
// afterwards refreshes only the time text. An offer needs both a loaded ad and an elapsed wait.
void RewardMoneyReceiveSystem::UpdateRewardPanel() {
    const bool isOffered =
        AdsManager::Instance && AdsManager::Instance->isRewardedAdLoaded() && timeToNextReward <= dueWithin;
    screen->InactiveButton->SetActive(!isOffered);
    screen->Button->Object().SetActive(isOffered);
    if (!isOffered) {
        screen->RewardText->SetText("");
        ShowTimeLeft();
        return;
    }

    // Drawn once and kept, so that leaving and coming back does not roll a new amount.
    if (!currentMoneyReward) {
        currentMoneyReward =
            MathExtensions::RoundNumber(Random().Int(moneyRewardRange.x, moneyRewardRange.y), amountStep);
    }
    screen->RewardText->SetText(fmt::format("+{0}", *currentMoneyReward));
    // Undoes the lock that OnTakeClick sets.
    screen->Button->Interactable = true;
    screen->Button->Image().Sprite = rewardsData->RewardButtonSprite;
}

void RewardMoneyReceiveSystem::ShowTimeLeft() const {
    screen->TimeText->SetText(TimingExtensions::SecsToMins(timeToNextReward, false));
}

void RewardMoneyReceiveSystem::OnTakeClick() {
    // Keeps a second tap from asking for the ad again.
    screen->Button->Interactable = false;
    offer.Show([this] { OnRewardedAdCompleted(); });
}

void RewardMoneyReceiveSystem::ReceiveReward() {
    SetRewardPanelActive(false);
    // The amount must be present, or value() throws. It is drawn before the button is shown, and
    // may be reset only after it has been paid.
    PlayerData->Wallet.AddMoney(static_cast<float>(currentMoneyReward.value()));
    Tornel::Bootstrap::GetSystem<CoinsAnimationSystem>().ProduceCoinsAnimation(Vec2(screen->Button->Position()));
    currentMoneyReward.reset();
    timeToNextReward = rewardInterval;
}

}  // namespace Cinder
