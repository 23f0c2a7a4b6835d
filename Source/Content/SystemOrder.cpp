#include "Content/SystemOrder.h"

#include "Localization/TextAutoLocalizationSystem.h"
#include "RateUsSystem.h"
#include "Scripts/Screens/CoinsAnimationUIScreen.h"
#include "Scripts/Screens/GameUIScreen.h"
#include "Scripts/Screens/LoadingUIScreen.h"
#include "Scripts/Screens/PointersUIScreen.h"
#include "Scripts/Screens/RewardedAdScreen.h"
#include "Scripts/Screens/SettingsUIScreen.h"
#include "Scripts/Systems/Game/Bodies/CarsAISystem.h"
#include "Scripts/Systems/Game/Bodies/FireCarMoveSystem.h"
#include "Scripts/Systems/Game/Bodies/HelicoperRemoveSystem.h"
#include "Scripts/Systems/Game/Bodies/HelicopterMoveSystem.h"
#include "Scripts/Systems/Game/Bodies/HelicopterRewardSystem.h"
#include "Scripts/Systems/Game/Bodies/JoystickSystem.h"
#include "Scripts/Systems/Game/Bodies/PlayerDataInstallSystem.h"
#include "Scripts/Systems/Game/Bodies/PlayerMovementSystem.h"
#include "Scripts/Systems/Game/Bodies/PlayerShopAlignSystem.h"
#include "Scripts/Systems/Game/Bodies/RunningPlayerMoveSystem.h"
#include "Scripts/Systems/Game/Bodies/TransportChangeSystem.h"
#include "Scripts/Systems/Game/Camera/CameraFollowPropertiesChangeSystem.h"
#include "Scripts/Systems/Game/Camera/CameraMovementSystem.h"
#include "Scripts/Systems/Game/Camera/HouseCameraTargetChangeSystem.h"
#include "Scripts/Systems/Game/Camera/HousePartsHideSystem.h"
#include "Scripts/Systems/Game/Camera/SightHideSystem.h"
#include "Scripts/Systems/Game/Feedback/AudioProduceSystem.h"
#include "Scripts/Systems/Game/Feedback/ParticleEffectsProduceSystem.h"
#include "Scripts/Systems/Game/Feedback/VibrationSystem.h"
#include "Scripts/Systems/Game/Fire/ExtinguisherStockStateSystem.h"
#include "Scripts/Systems/Game/Fire/ExtinguishingRewardSystem.h"
#include "Scripts/Systems/Game/Fire/FireExtinguisherInstallSystem.h"
#include "Scripts/Systems/Game/Fire/FireExtinguishingSystem.h"
#include "Scripts/Systems/Game/Fire/FireIncreaseSystem.h"
#include "Scripts/Systems/Game/Fire/FireRegenerateSystem.h"
#include "Scripts/Systems/Game/Fire/ProtectMaskSystem.h"
#include "Scripts/Systems/Game/Fire/RandomZoneActivateSystem.h"
#include "Scripts/Systems/Game/Fire/RewardedZoneFiresRegenerateSystem.h"
#include "Scripts/Systems/Game/Fire/WaterStockIncreaseSystem.h"
#include "Scripts/Systems/Game/Helpers/HelperExtinguishingSystem.h"
#include "Scripts/Systems/Game/Helpers/HelpersInstallSystem.h"
#include "Scripts/Systems/Game/Helpers/HelpersMovementSystem.h"
#include "Scripts/Systems/Game/Hud/CarPointerSystem.h"
#include "Scripts/Systems/Game/Hud/CoinsAnimationSystem.h"
#include "Scripts/Systems/Game/Hud/ExtinguisherSliderSystem.h"
#include "Scripts/Systems/Game/Hud/FireZonesPointersHandleSystem.h"
#include "Scripts/Systems/Game/Hud/FiresSpritesMoveSystem.h"
#include "Scripts/Systems/Game/Hud/HelperSystem.h"
#include "Scripts/Systems/Game/Hud/HydrantPointerSystem.h"
#include "Scripts/Systems/Game/Hud/LoadingImitationSystem.h"
#include "Scripts/Systems/Game/Hud/MoneyUpdateSystem.h"
#include "Scripts/Systems/Game/Hud/SettingsSystem.h"
#include "Scripts/Systems/Game/Hud/ZoneIconsLimitationSystem.h"
#include "Scripts/Systems/Game/Rewards/DailyRewardSystem.h"
#include "Scripts/Systems/Game/Rewards/FortuneWheelSystem.h"
#include "Scripts/Systems/Game/Rewards/GameBoostersReceiveSystem.h"
#include "Scripts/Systems/Game/Rewards/GameBoostersTimersDisplaySystem.h"
#include "Scripts/Systems/Game/Rewards/RewardMoneyReceiveSystem.h"
#include "Scripts/Systems/Game/Services/AnalyticsSystem.h"
#include "Scripts/Systems/Game/Services/InternetCheckSystem.h"
#include "Scripts/Systems/Game/Services/InterstitialAdSystem.h"
#include "Scripts/Systems/Game/Services/NoAdsBuySystem.h"
#include "Scripts/Systems/Game/Services/ReferencesFindSystem.h"
#include "Scripts/Systems/Game/Services/RemoteConfigInitSystem.h"
#include "Scripts/Systems/Game/Services/ReservedServices.h"
#include "Scripts/Systems/Game/Services/SavingSystem.h"
#include "Scripts/Systems/Game/Shops/FireBasePointerSystem.h"
#include "Scripts/Systems/Game/Shops/FireBaseUpgradeSystem.h"
#include "Scripts/Systems/Game/Shops/GarageImprovementsSystem.h"
#include "Scripts/Systems/Game/Shops/HelpersImprovementSystem.h"
#include "Scripts/Systems/Game/Shops/PlayerImprovementsSystem.h"
#include "Scripts/Systems/Game/Tutorial/BuyCarTutorialState.h"
#include "Scripts/Systems/Game/Tutorial/BuyHelperTutorialState.h"
#include "Scripts/Systems/Game/Tutorial/BuyZoneTutorialState.h"
#include "Scripts/Systems/Game/Tutorial/DriveCarTutorialState.h"
#include "Scripts/Systems/Game/Tutorial/ExtinguishFireSourcesTutorialState.h"
#include "Scripts/Systems/Game/Tutorial/ExtinguishFireTutorialState.h"
#include "Scripts/Systems/Game/Tutorial/ExtinguishHouseFireTutorialState.h"
#include "Scripts/Systems/Game/Tutorial/HelicopterTutorialState.h"
#include "Scripts/Systems/Game/Tutorial/ImprovePlayerTutorialState.h"
#include "Scripts/Systems/Game/Tutorial/StartTutorialState.h"
#include "Scripts/Systems/Game/Tutorial/TutorialSystem.h"
#include "Scripts/Systems/Game/Zones/GameZoneHandleSystem.h"
#include "Scripts/Systems/Game/Zones/GameZoneTextOffcetChangeSystem.h"
#include "Scripts/Systems/Game/Zones/LiquidateZoneSystem.h"
#include "Scripts/Systems/Game/Zones/NextZoneUnlockSystem.h"
#include "Scripts/Systems/Game/Zones/OutLockZonePlayerMoveSystem.h"
#include "Scripts/Systems/Game/Zones/SavedPeoplesHandleSystem.h"
#include "Scripts/Systems/Game/Zones/SavedPeoplesRegenerateSystem.h"
#include "Scripts/Systems/Game/Zones/UnlockZoneCameraTargetChangeSystem.h"
#include "Scripts/Systems/Game/Zones/UnlockZoneDoorsOpenSystem.h"
#include "Scripts/Systems/Game/Zones/UnlockZonePeopleRunSystem.h"
#include "Scripts/Systems/Game/Zones/UnlockZoneSystem.h"
#include "Scripts/Systems/Game/Zones/VipZoneBoosterSystem.h"
#include "Scripts/Systems/Game/Zones/VipZonesLockSystem.h"

namespace Cinder {

void AddGameSystems(SceneObject& state) {
    using Tornel::AddSystem;

    // First, as nearly every other system reads the bodies or the list of fire zones.
    AddSystem<ReferencesFindSystem>(state);

    // Before any system that writes a text of its own, which would otherwise be translated twice.
    AddSystem<TextAutoLocalizationSystem>(state);
    AddSystem<AnalyticsSystem>(state);

    // The saved equipment and its models, before anything reads a tank, a characteristic or a body.
    AddSystem<PlayerDataInstallSystem>(state);
    AddSystem<FireExtinguisherInstallSystem>(state);
    AddSystem<ExtinguisherStockStateSystem>(state);

    // Before a volume is first switched on or off.
    AddSystem<GameZoneHandleSystem>(state);
    AddSystem<GameZoneTextOffcetChangeSystem>(state);

    // The shops replace the bodies once more, so they come before whatever keeps one.
    AddSystem<PlayerImprovementsSystem>(state);
    AddSystem<GarageImprovementsSystem>(state);
    AddSystem<HelpersImprovementSystem>(state);
    AddSystem<FireBaseUpgradeSystem>(state);

    AddSystem<JoystickSystem>(state);
    AddSystem<RunningPlayerMoveSystem>(state);
    AddSystem<FireCarMoveSystem>(state);
    AddSystem<HelicopterMoveSystem>(state);
    AddSystem<PlayerMovementSystem>(state);
    AddSystem<PlayerShopAlignSystem>(state);
    AddSystem<TransportChangeSystem>(state);
    AddSystem<HelicopterRewardSystem>(state);
    AddSystem<CarsAISystem>(state);

    // The camera steps after the bodies have, and is in place before the lock icons are projected.
    AddSystem<CameraMovementSystem>(state);
    AddSystem<CameraFollowPropertiesChangeSystem>(state);
    AddSystem<HouseCameraTargetChangeSystem>(state);
    AddSystem<HousePartsHideSystem>(state);
    AddSystem<SightHideSystem>(state);

    // Forces out the fires of the saved zones with their ordinary events, and fills the list of unlockable zones.
    // Whatever pays, counts or celebrates a fire, or reads that list, must come after it.
    AddSystem<UnlockZoneSystem>(state);

    AddSystem<UnlockZoneCameraTargetChangeSystem>(state);
    AddSystem<UnlockZoneDoorsOpenSystem>(state);
    AddSystem<UnlockZonePeopleRunSystem>(state);
    AddSystem<VipZoneBoosterSystem>(state);
    AddSystem<VipZonesLockSystem>(state);
    AddSystem<OutLockZonePlayerMoveSystem>(state);
    AddSystem<RewardedZoneFiresRegenerateSystem>(state);
    AddSystem<HelicoperRemoveSystem>(state);

    // Before the progress bar, so that the save made at each step of it holds that fire's money and count.
    AddSystem<FireExtinguishingSystem>(state);
    AddSystem<ExtinguishingRewardSystem>(state);

    // Before a zone is relit at start, which must bring its people back.
    AddSystem<SavedPeoplesHandleSystem>(state);
    AddSystem<SavedPeoplesRegenerateSystem>(state);

    // Before the progress bar and the next-zone rule, to which a zone relit at start is then an ordinary one.
    AddSystem<RandomZoneActivateSystem>(state);
    AddSystem<LiquidateZoneSystem>(state);
    AddSystem<NextZoneUnlockSystem>(state);

    // After the progress bar, so that the fire which fills it relights no other.
    AddSystem<FireRegenerateSystem>(state);
    AddSystem<FireIncreaseSystem>(state);
    AddSystem<WaterStockIncreaseSystem>(state);
    AddSystem<ProtectMaskSystem>(state);

    // A helper has a body before it walks, and has chosen its fire before it sprays.
    AddSystem<HelpersInstallSystem>(state);
    AddSystem<HelpersMovementSystem>(state);
    AddSystem<HelperExtinguishingSystem>(state);

    // The water bar reads the active zones in the same zone event in which the spraying system changes them.
    AddSystem<ExtinguisherSliderSystem>(state);
    AddSystem<FiresSpritesMoveSystem>(state);
    AddSystem<CoinsAnimationSystem>(state);
    AddSystem<MoneyUpdateSystem>(state);
    AddSystem<FireZonesPointersHandleSystem>(state);
    AddSystem<HydrantPointerSystem>(state);
    AddSystem<CarPointerSystem>(state);
    AddSystem<FireBasePointerSystem>(state);
    AddSystem<ZoneIconsLimitationSystem>(state);
    AddSystem<SettingsSystem>(state);
    AddSystem<Game::Helper::HelperSystem>(state);
    AddSystem<LoadingImitationSystem>(state);

    // After the shops, as the pickups keep the helicopter's body; and after the movement hint, which the calendar
    // hides.
    AddSystem<GameBoostersReceiveSystem>(state);
    AddSystem<GameBoostersTimersDisplaySystem>(state);
    AddSystem<RewardMoneyReceiveSystem>(state);
    AddSystem<FortuneWheelSystem>(state);
    AddSystem<DailyRewardSystem>(state);

    // They only listen. Coming after the saved game has been put in place, they celebrate none of it; and a body is
    // switched on before its sound is started.
    AddSystem<AudioProduceSystem>(state);
    AddSystem<VibrationSystem>(state);
    AddSystem<ParticleEffectsProduceSystem>(state);

    AddSystem<InternetCheckSystem>(state);
    AddSystem<NoAdsBuySystem>(state);
    AddSystem<RateUsSystem>(state);
    AddSystem<RemoteConfigInitSystem>(state);
    AddSystem<InterstitialAdSystem>(state);
    AddSystem<GadsmeSystem>(state);
    AddSystem<NotificationSystem>(state);

    // After every system whose answer to an event belongs in the save that the event causes.
    AddSystem<SavingSystem>(state);

    // The steps do nothing until TutorialSystem begins them; WireTutorial gives their order.
    AddSystem<StartTutorialState>(state);
    AddSystem<ExtinguishFireSourcesTutorialState>(state);
    AddSystem<ImprovePlayerTutorialState>(state);
    AddSystem<ExtinguishHouseFireTutorialState>(state);
    AddSystem<ExtinguishFireTutorialState>(state);
    AddSystem<BuyCarTutorialState>(state);
    AddSystem<DriveCarTutorialState>(state);
    AddSystem<BuyZoneTutorialState>(state);
    AddSystem<ExtinguishFireOnCarTutorialState>(state);
    AddSystem<ExtinguishZoneWithPlayerTutorialState>(state);
    AddSystem<BuyHelperTutorialState>(state);
    AddSystem<HelicopterTutorialState>(state);

    // Last: its steps call on most of the others, and the next-zone rule must hear the last tutorial zone go out while
    // the tutorial is still running, or two zones would open.
    AddSystem<TutorialSystem>(state);
}

}  // namespace Cinder
