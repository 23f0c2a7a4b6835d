#pragma once

#include <memory>
#include <optional>

#include "RewardedOffer.h"
#include "Scripts/DesignData/RewardsData.h"
#include "Scripts/Screens/RewardedAdScreen.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class GameZoneBoundsComponent;

/// The people at the reward spot, who offer money for an ad every so often once the tutorial is over.
class RewardMoneyReceiveSystem final : public Tornel::GameSystemWithScreen<RewardedAdScreen> {
public:
    Ref<SceneObject> peopleObject;

    /// From x up to but not including y.
    glm::ivec2 moneyRewardRange;
    std::shared_ptr<const RewardsData> rewardsData;

    /// Whether the offer's panel is shown.
    bool IsOpen() const { return isOpen; }
    static float CalculateRewardMultiplier() { return 1; }

    void OnInit() override;
    void OnUpdate() override;

private:
    static constexpr float rewardInterval = 150;

    void SetPeopleActive(bool value) const;
    void SetRewardPanelActive(bool active);
    void UpdateRewardPanel();
    void ShowTimeLeft() const;
    void OnTakeClick();
    void OnRewardedAdCompleted() { ReceiveReward(); }
    void ReceiveReward();

    Ref<GameZoneBoundsComponent> bounds;
    std::optional<int> currentMoneyReward;  // stays the same from visit to visit until it is taken
    float timeToNextReward = 0;
    bool isOpen = false;
    RewardedOffer offer;
};

}  // namespace Cinder
