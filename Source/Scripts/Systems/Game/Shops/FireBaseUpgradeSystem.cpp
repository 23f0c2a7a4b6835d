/*
 * Compares the people saved with the requirement of the current base level and raises the level
 * while it is met. Each level increase comes back as an event that replaces the building. The
 * monument's counter settles pending levels first, then shows the count against the next
 * requirement.
 */
#include "Scripts/Systems/Game/Shops/FireBaseUpgradeSystem.h"

#include <fmt/core.h>

#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Scripts/Components/FireCar.h"
#include "Scripts/DesignData/ImprovingObjects.h"
#include "Scripts/DesignData/UpgradeConditions.h"

namespace Cinder {

void FireBaseUpgradeSystem::OnInit() {
    carStartPose = PlayerControlsData->FireCarPlayer->Object().WorldPose();

    GameZonesInfo& zones = GameData->GameZonesInfo;
    zones.GetGameZoneEnterEvent(GameZoneID::Monument_Zone).AddListener(this, [this] { SetPeopleCounterActive(true); });
    zones.GetGameZoneExitEvent(GameZoneID::Monument_Zone).AddListener(this, [this] { SetPeopleCounterActive(false); });
    zones.GetGameZoneEnterEvent(GameZoneID::Fire_Base_Zone)
        .AddListener(this, &FireBaseUpgradeSystem::OnEnterToFireZone);

    ProgressInfo& progress = PlayerData->ProgressInfo;
    progress.OnFireBaseLevelIncrease.Add(this, &FireBaseUpgradeSystem::OnFireBaseUpgrade);
    // The level already reached raises no event here, so its model is put up by hand. Level 1
    // keeps the building that fireBase starts with.
    if (progress.FireBaseLevel() > 1) OnFireBaseUpgrade(progress.FireBaseLevel());
    SetPeopleCounterActive(false);
}

void FireBaseUpgradeSystem::OnEnterToFireZone() {
    ProgressInfo& progress = PlayerData->ProgressInfo;
    // The requirement is read again on each pass because it depends on the level. With
    // requirements of 10 at level 1 and 25 at level 2, 30 people saved lift the base from 1 to 3
    // in one visit, if the maximum allows. Saved people are compared, not spent.
    while (PlayerData->StatisticsInfo.SavedPeopleCount() >= RequiredPeople() &&
           progress.FireBaseLevel() < objectsImproveLevelsData->MaxFireBaseLevel()) {
        progress.UpFireBaseLevel();
    }
}

void FireBaseUpgradeSystem::OnFireBaseUpgrade(int level) {
    const auto& model = objectsImproveLevelsData->GetFireBaseImproveData(level);
    fireBase->Destroy();
    // The new model is kept in fireBase so that the next upgrade destroys this one.
    fireBase =
        model.ObjectImproveData.ImproveObject.Spawn({.Position = model.Pose.Position, .Rotation = model.Pose.Rotation});

    // A parked engine could end up inside the larger building.
    if (PlayerControlsData->CurrentControl() != CurrentControl::Car_Player) {
        PlayerControlsData->FireCarPlayer->Object().SetWorldPose(carStartPose);
    }
}

void FireBaseUpgradeSystem::SetPeopleCounterActive(bool enabled) {
    screen->PeopleSavedPanel->SetActive(enabled);
    if (enabled) UpdatePeopleCounter();
}

void FireBaseUpgradeSystem::UpdatePeopleCounter() {
    // Without this the counter could show a requirement that is already met. Afterwards the count
    // is below it, as in 12/20, unless the base is at its top level.
    OnEnterToFireZone();
    const int saved = PlayerData->StatisticsInfo.SavedPeopleCount();
    screen->RequiredProgressLevelText->SetText(fmt::format("{0}/{1}", saved, RequiredPeople()));
    screen->RequiredProgressLevelSlider->SetMaxValue(static_cast<float>(RequiredPeople()));
    screen->RequiredProgressLevelSlider->SetValue(static_cast<float>(saved));
}

int FireBaseUpgradeSystem::RequiredPeople() const {
    return fireBaseUpgradeInfo->GetFireBaseUpgradeCondition(PlayerData->ProgressInfo.FireBaseLevel()).RequiredScore;
}

}  // namespace Cinder
