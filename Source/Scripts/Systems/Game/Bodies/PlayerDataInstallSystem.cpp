/*
 * Installs the models of the three bodies at start and then reacts to control changes. When a
 * vehicle takes over, the runner and his helpers are switched off and the runner is sunk below the
 * scene. When the runner takes over, he is set down at his starting height, and the helpers are
 * scattered around the current body.
 */
#include "Scripts/Systems/Game/Bodies/PlayerDataInstallSystem.h"

#include "Engine/Physics/Physics.h"
#include "Scripts/Components/FireCar.h"
#include "Scripts/Components/Helper.h"
#include "Scripts/Components/RunningPlayer.h"
#include "Scripts/DesignData/ImprovingObjects.h"
#include "Scripts/Extensions/RandomSearch.h"

namespace Cinder {
namespace {

constexpr float hiddenRunnerY = -10;
constexpr float exitDistance = 2.3f;
constexpr float exitLineHeight = 0.5f;
constexpr int exitAngleStep = 30;
constexpr float helperSpread = 1.4f;

const Template<Player>& ModelOf(const ObjectImproveData<Player>* data) {
    // Fails at start rather than leaving a body without a model.
    if (data == nullptr || !data->ImproveObject) throw NullReferenceError("A body has no model for its level");
    return data->ImproveObject;
}

}  // namespace

void PlayerDataInstallSystem::OnInit() {
    using enum CurrentControl;
    // Kept because HideRunner overwrites the runner's height; BringBackRunner restores it from
    // here.
    startPlayerY = PlayerControlsData->RunningPlayer->Position().y;
    PlayerControlsData->OnControlChange.AddListener(this, &PlayerDataInstallSystem::OnControlChange);

    const auto levelOf = [this](CurrentControl control) {
        return PlayerData->GetExtinguishingProperties(control).ImprovementLevel();
    };
    const ImprovingObjects& models = *improvingObjects;
    // All three models are looked up before the first replacement, so a missing one throws while
    // the bodies are still unchanged.
    const auto& runner = ModelOf(&models.GetPlayerImproveData(levelOf(Running_Player)));
    const auto& car = ModelOf(models.GetTransportImproveData(Car_Player, levelOf(Car_Player)));
    const auto& helicopter = ModelOf(models.GetTransportImproveData(Helicopter_Player, levelOf(Helicopter_Player)));
    PlayerControlsData->ReplacePlayer(Running_Player, runner);
    PlayerControlsData->ReplacePlayer(Car_Player, car);
    PlayerControlsData->ReplacePlayer(Helicopter_Player, helicopter);
}

Vec3 PlayerDataInstallSystem::GetHelperPosition() {
    return FindWalkablePointAround(PlayerControlsData->CurrentPlayer()->Position(), helperSpread);
}

void PlayerDataInstallSystem::OnControlChange(CurrentControl current) {
    if (current == CurrentControl::Running_Player) {
        BringBackRunner();
    } else {
        HideRunner();
    }
}

void PlayerDataInstallSystem::BringBackRunner() {
    RunningPlayer& runner = *PlayerControlsData->RunningPlayer;
    const bool hasFlown = PlayerControlsData->LastControl() == CurrentControl::Helicopter_Player;
    // HideRunner changes only his height, so after a flight his x and z still mark where he was
    // left. After a drive they are out of date, and a place beside the car is sought.
    const Vec3 place = hasFlown ? runner.Position() : FindCarExit();
    runner.SetPosition({place.x, startPlayerY, place.z});
    runner.Object().SetActive(true);

    // The runner is placed before this loop because GetHelperPosition searches around the current
    // body.
    for (const auto& record : PlayerData->HelpersData.HelpersProperties()) {
        record->Helper->Object().SetPosition(GetHelperPosition());
        record->Helper->Object().SetActive(true);
    }
}

void PlayerDataInstallSystem::HideRunner() {
    RunningPlayer& runner = *PlayerControlsData->RunningPlayer;
    runner.Object().SetActive(false);
    runner.SetPosition({runner.Position().x, hiddenRunnerY, runner.Position().z});
    for (const auto& record : PlayerData->HelpersData.HelpersProperties()) record->Helper->Object().SetActive(false);
}

Vec3 PlayerDataInstallSystem::FindCarExit() const {
    const Vec3 car = PlayerControlsData->FireCarPlayer->Position();
    const Vec3 lift = Axis::Up * exitLineHeight;
    Vec3 candidate;
    // Tries up to twelve points on a circle around the car, from 0 to 330 degrees, counted from
    // the world's forward axis and not from the car's heading. The first one with a free line from
    // the car wins: if 0 and 30 are blocked, 60 is taken. If all are blocked, the point at 330
    // degrees is returned.
    for (int angle = 0; angle < 360; angle += exitAngleStep) {
        candidate = car + AngleAxis(static_cast<float>(angle), Axis::Up) * Axis::Forward * exitDistance;
        if (!Physics::CastLine(car + lift, candidate + lift)) break;
    }
    return candidate;
}

}  // namespace Cinder
