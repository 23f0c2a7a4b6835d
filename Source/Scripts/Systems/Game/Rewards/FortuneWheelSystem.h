#pragma once

#include <array>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "RewardedOffer.h"
#include "Scripts/Data/SerializableDate.h"
#include "Scripts/DesignData/GameBoostersProperties.h"
#include "Scripts/Screens/FortuneWheelScreen.h"
#include "Scripts/Systems/Game/Rewards/FortuneWheelSegments.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

/// The prize wheel: a free spin every eight hours, and one for an ad in between. A spin that the game did not live to
/// finish pays at the next start.
class FortuneWheelSystem final : public Tornel::GameSystemWithScreen<FortuneWheelScreen> {
public:
    /// A booster or an amount of money.
    using Prize = std::variant<GameBoosterID, int>;

    /// The prize of segment i is under the pointer while the wheel's angle is nearest to i times SegmentAngle.
    static constexpr std::array<Prize, 8> Prizes{
        GameBoosterID::Player_Speed,       350,  GameBoosterID::Endless_Stock, 750,
        GameBoosterID::Helicopter_Control, 1550, GameBoosterID::Money_Rewards, 150};
    static constexpr float SegmentAngle = 360.0f / Prizes.size();
    static constexpr int IntervalInSeconds = 8 * 3600;
    static constexpr const char* FortuneWheelDateSaveKey = "LastFortuneWheelScrollDate";

    Curve rollCurve;
    std::shared_ptr<const GameBoostersProperties> _gameBoostersProperties;

    /// Shows the extra spins that are left, once one has been used.
    Ref<Label> spintext;

    static int SegmentAt(float wheelAngle);
    bool IsFortuneWheelReady() const;

    /// The spin that began the present wait.
    const std::optional<SerializableDate>& LastScrollDate() const { return lastScrollDate; }
    void SetLastScrollDate(const std::optional<SerializableDate>& date);

    void OnInit() override;
    void OnUpdate() override;

private:
    void BuildSegments();
    Routine UpdateTimer();
    std::chrono::duration<double> TimeToFreeSpin() const;

    void OnPanelActiveChange(bool /*value*/) const { RefreshPanel(); }
    void RefreshPanel() const;
    void SwapStartButtonsActivity(bool disableFreeButton) const;
    void SetStartButtonActive(bool value) const;

    void OnAdButtonClick();
    void StartRolling();
    void UseUpSpin();
    void FinishRolling();
    void PayInterruptedSpin();
    static void Pay(const FortuneWheelSegmentBase* segment);

    float WheelAngle() const;
    const FortuneWheelSegmentBase* GetSegment(int index) const;
    const FortuneWheelSegmentBase* GetCurrentSegment() const { return GetSegment(SegmentAt(WheelAngle())); }

    std::vector<std::unique_ptr<FortuneWheelSegmentBase>> segments;
    std::optional<SerializableDate> lastScrollDate;

    /// Set from the device at start and run on game time, so that turning the device's clock in play wins nothing.
    DateTime _currentDateTime;
    float _time = 0;
    RewardedOffer offer;
};

}  // namespace Cinder
