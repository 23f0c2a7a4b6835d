/*
 * Prepares the systems that unlock zones, send people running, handle the rescued and apply
 * boosters. The city supplies the zones and target points, the HUD the icon templates, and the
 * design data the boosters and rewards. The boosters are dereferenced here, so the design data
 * must be loaded first.
 */
#include "Content/Actors/Actors.h"
#include "Content/GameParts.h"
#include "Content/Interface/Kit.h"
#include "Scripts/DesignData/GameBoostersProperties.h"
#include "Scripts/Systems/Game/Fire/WaterStockIncreaseSystem.h"
#include "Scripts/Systems/Game/Zones/NextZoneUnlockSystem.h"
#include "Scripts/Systems/Game/Zones/SavedPeoplesHandleSystem.h"
#include "Scripts/Systems/Game/Zones/SavedPeoplesRegenerateSystem.h"
#include "Scripts/Systems/Game/Zones/UnlockZonePeopleRunSystem.h"
#include "Scripts/Systems/Game/Zones/UnlockZoneSystem.h"
#include "Scripts/Systems/Game/Zones/VipZoneBoosterSystem.h"

namespace Cinder {

void WireZones(const GameParts& parts) {
    const HudTemplates& templates = parts.Hud.Templates;
    auto& unlocking = parts.System<UnlockZoneSystem>();
    // A zone grows slowly at first, to 0.04 of its size after a quarter of the time, overshoots to
    // 1.04 at 0.7 and settles at exactly 1.
    unlocking.zoneScalingCurve = Curve({{0, 0}, {0.25f, 0.04f}, {0.7f, 1.04f}, {1, 1}});
    unlocking.coinTemplate = templates.Coin;
    unlocking.buyIconTemplate = templates.LockForMoney;
    unlocking.getForMissionIconTemplate = templates.LockForProgress;
    unlocking.getForAdIconTemplate = templates.LockForAd;
    unlocking.getForMissionOrRewardIconTemplate = templates.LockForProgressOrAd;
    unlocking.startUnlockedZones = parts.City.StartZones;
    // Taken from Kit, so the strips follow when the banner or the top bar changes height.
    unlocking.iconClearStrips = {Kit::BannerHeight, Kit::TopBarHeight};
    // The zones open from the start are given separately, above, as StartZones.
    parts.System<NextZoneUnlockSystem>().unlockableZones = parts.City.UnlockOrder;

    auto& runningPeople = parts.System<UnlockZonePeopleRunSystem>();
    runningPeople.targetPointsParent = parts.City.RunningPeopleTargets;
    runningPeople.runningPeopleComponents = Actors::RunningPeople();

    auto& rescue = parts.System<SavedPeoplesHandleSystem>();
    rescue.plusOneIconTemplate = templates.PlusOne;
    parts.System<SavedPeoplesRegenerateSystem>().peoples = Actors::TrappedPeople();

    const GameBoostersProperties& boosters = *parts.Design.Boosters;
    // Boosters are looked up by ID, so their order in the design data doesn't matter here.
    parts.System<VipZoneBoosterSystem>().rewardZoneBoosters = {boosters.GetGameBooster(GameBoosterID::Endless_Stock),
                                                               boosters.GetGameBooster(GameBoosterID::Money_Rewards)};
    parts.System<WaterStockIncreaseSystem>().rewardsData = parts.Design.Rewards;
}

}  // namespace Cinder
