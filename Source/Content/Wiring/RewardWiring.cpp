/*
 * Builds the reward screens and fills the reward systems from the design data and from
 * Design/Offers.json. WireRewards loads the offers once and passes each helper the section it
 * needs. It also creates the complete-zone panel, which WireServices and WireTutorial use through
 * the HUD, so it has to run before both.
 */
#include "Content/Actors/Pickups.h"
#include "Content/GameParts.h"
#include "Content/Interface/RewardScreens.h"
#include "Scripts/Screens/CompleteZoneUIScreen.h"
#include "Scripts/Systems/Game/Rewards/DailyRewardSystem.h"
#include "Scripts/Systems/Game/Rewards/FortuneWheelSystem.h"
#include "Scripts/Systems/Game/Rewards/RewardMoneyReceiveSystem.h"

namespace Cinder {
namespace {

constexpr int largestAmount = 1'000'000;

void WirePickups(const GameParts& parts) {
    auto& pickups = parts.System<GameBoostersReceiveSystem>();
    pickups.gameBoostersProperties = parts.Design.Boosters;
    pickups.gameBoostersData = Actors::BoosterPickups();
    pickups._reward = parts.Design.Rewards->RewardButtonSprite;
    // Creates an object at the helipad, as the field takes a scene object and not a bare point.
    pickups._tutorialHelicopterPos = Scene::Current().Create("TutorialHelicopter", parts.City.Point("Helipad"));
}

void WireMoneyOffer(const GameParts& parts, const AssetValue& amounts) {
    auto& offer = parts.System<RewardMoneyReceiveSystem>();
    offer.peopleObject = parts.City.RewardPeople;
    offer.rewardsData = parts.Design.Rewards;
    offer.moneyRewardRange.x = amounts["From"].Within(10, largestAmount);
    // The lower limit depends on x, so From must be read first. With From at 10, Below starts at
    // 11, which keeps at least one whole amount in the range.
    offer.moneyRewardRange.y = amounts["Below"].Within(offer.moneyRewardRange.x + 1, largestAmount);
}

void WireWheel(const GameParts& parts, const AssetValue& curve) {
    auto& wheel = parts.System<FortuneWheelSystem>();
    wheel.rollCurve = curve.As<Curve>();
    // The ends are compared exactly: a curve that ends at 0.99 is refused.
    if (wheel.rollCurve.Evaluate(0) != 0 || wheel.rollCurve.Evaluate(1) != 1)
        curve.Fail("a curve from [0, 0] to [1, 1]");
    wheel._gameBoostersProperties = parts.Design.Boosters;
    wheel.spintext = BuildFortuneWheel().ExtraSpins;
}

void WireCalendar(const GameParts& parts, const AssetValue& booster) {
    auto& calendar = parts.System<DailyRewardSystem>();
    calendar._sevenDayBooster = GameBoostersProperties::ReadBooster(booster);
    calendar._moveTutorialContent = parts.Hud.Main->TutorialMoveContent;
    // The calendar is built from the booster, so the booster has to be read before this.
    BuildDailyCalendar(calendar._sevenDayBooster);
}

}  // namespace

void WireRewards(const GameParts& parts) {
    const AssetValue offers = Assets::Load("Design/Offers.json");
    offers.AllowOnly({"ZoneReward", "MoneyOffer", "WheelRollCurve", "SevenDayBooster"});

    BuildRewardedAdScreen();
    parts.Hud.Main->CompleteZoneUIScreen = BuildCompleteZonePanel();
    // Writes into the panel made one line earlier, so these two lines can't be swapped.
    parts.Hud.Main->CompleteZoneUIScreen->_defaultCoins = offers["ZoneReward"].Within(1, largestAmount);
    WirePickups(parts);
    WireMoneyOffer(parts, offers["MoneyOffer"]);
    WireWheel(parts, offers["WheelRollCurve"]);
    WireCalendar(parts, offers["SevenDayBooster"]);
}

}  // namespace Cinder
