#pragma once

#include <vector>

#include "Engine/Scene/Template.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/Player.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/Data/CameraFollowProperties.h"
#include "Scripts/GameTest.h"

namespace Cinder {

class GameUIScreen;
class RewardedAdScreen;
class SavedPeoplesZoneComponent;
class UnlockZoneSystem;

/// The rules of fire, zones, helpers and saving on a strip of flat ground, in the order the game starts them. The
/// tutorial is over unless a test stores another save. Bodies have no movers: a test puts them where it wants them.
///
/// Along x: the VIP zone at -40, the park (for an ad) at -20, the start at 0, a hydrant at 10, the yard (burning from
/// the start) at 20, the market (for money) at 40, and the row, a group of three fire zones, from 60. Progress opens
/// market, row and park in that order. A zone's sources stand 3 apart along z, from its position on.
class TinyTownTest : public GameTest {
protected:
    static constexpr float SourceIntensity = 2;
    static constexpr int FireReward = 20;
    static constexpr int MarketPrice = 100;
    static constexpr float VipTime = 30;
    static constexpr Vec3 VipExit{-40, 0, -12};
    static constexpr Vec3 PersonsRefuge{24, 0, 0};

    TinyTownTest();

    /// Starts the game on the stored save; `extras` may add to the scene.
    void StartTown(const std::function<void()>& extras = [] {});

    static Template<Player> Body(CurrentControl control);
    static UnlockZoneSystem& Unlocker();
    static ExtinguishingProgress& Registry() { return Shared().ExtinguishingProgress; }
    static ResourceStorage& Tank(CurrentControl control = CurrentControl::Running_Player);

    /// Each then runs the frames in which the volumes notice.
    void Put(CurrentControl control, Vec3 position);
    void GoTo(Vec3 position) { Put(Controls().CurrentControl(), position); }
    void Take(CurrentControl control);

    /// Just short of a zone's first source, facing it.
    void FaceFirstFire(const FireZone& zone) { GoTo(zone.Position() - Vec3(0, 0, 2)); }

    static void PutOut(FireSourceComponent& source, ExtinguishingType by = ExtinguishingType::Player);

    /// Puts out the zone's first burning source; false when none burns.
    static bool PutOutOne(const FireZone& zone);

    /// Puts fires of the zone's group out until that is recorded as liquidated, and returns how many it took.
    static int Clear(const FireZone& zone);
    static int Burning(const FireZone& zone);

    void TapLock(const UnlockableZoneComponent& zone);

    Ref<FireZone> yard;
    Ref<UnlockableZoneComponent> market;
    Ref<UnlockableZoneComponent> row;
    Ref<UnlockableZoneComponent> park;
    Ref<UnlockableZoneComponent> vip;
    Ref<GameZoneBoundsComponent> hydrant;
    Ref<GameZoneBoundsComponent> garage;

    /// One person, behind the yard's first two fires.
    Ref<SavedPeoplesZoneComponent> yardPeople;
    Ref<GameUIScreen> hud;
    Ref<RewardedAdScreen> offers;

    /// The camera's preset, which shows the whole town.
    CameraFollowProperties overview;

private:
    void BuildCity();
    void BuildScreens();
    void AddSystems();
};

}  // namespace Cinder
