/*
 * Decides once a frame what the test player does and turns it into finger input. Windows of the
 * game are answered first; behind them the tutorial's hints are followed until the saved tutorial
 * is complete, and after that come shopping, buying plots, visiting the base and fighting fires,
 * in that order. Both modes steer through the same pilot and fire fighting, which share one
 * finger, so a step that has taken the frame returns before the next can move the stick. The text
 * returned names the step that was taken.
 */
#include "TestPlayer/CarefulPlayer.h"

#include <algorithm>

#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/LockedZoneUI.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/DesignData/ImprovingObjects.h"
#include "Scripts/DesignData/UpgradeConditions.h"
#include "Scripts/Systems/Game/Shops/FireBaseUpgradeSystem.h"
#include "Scripts/Systems/Game/Tutorial/TutorialStateSystemBase.h"
#include "Scripts/Systems/Game/Tutorial/TutorialSystem.h"
#include "Scripts/Systems/Game/Zones/UnlockZoneSystem.h"
#include "TestPlayer/Finger.h"
#include "TestPlayer/GameView.h"

namespace Cinder {
namespace {

using Tornel::Bootstrap;

constexpr float hintTolerance = 0.5f;
constexpr float anywhere = 1000;

// Ignores height and gives 0 for a point over the box. With extents of 5 around the origin, a
// point at x 8, z 9 is 3 and 4 beyond the sides, so its distance is 5.
float GroundDistance(const Bounds& box, Vec3 point) {
    const Vec3 beyond = glm::max(glm::abs(point - box.Center) - box.Extents, 0.0f);
    return std::hypot(beyond.x, beyond.z);
}

// Depth first; an inactive element hides everything below it. The button is looked up from the
// hand's parent, and a hand whose button cannot be pressed now does not end the search among its
// siblings.
const Button* FindHintedButton(const SceneObject& element) {
    if (!element.IsActive()) return nullptr;
    if (element.Name == "Hand") {
        const Button* button = element.Parent()->Find<Button>();
        return button != nullptr && Finger::CanPress(*button) ? button : nullptr;
    }
    for (const auto& child : element.Children()) {
        if (const Button* button = FindHintedButton(*child)) return button;
    }
    return nullptr;
}

}  // namespace

CarefulPlayer::CarefulPlayer(Finger& acting, Dialogs& answering, uint64_t seed)
    : finger(acting),
      dialogs(answering),
      pilot(acting, seed),
      fireFighting(acting, pilot),
      monument(GameZoneBoundsComponent::FirstOfKind(GameZoneID::Monument_Zone).Position()) {}

std::string CarefulPlayer::Act() {
    const bool inTutorial = !GameView::Saved().TutorialData.TutorialCompleteness();
    // Set before the call below, which reads it in the same frame.
    dialogs.WantsBooster = inTutorial;
    if (const std::string_view window = dialogs.AnswerGame(); !window.empty()) return std::string(window);
    return inTutorial ? FollowHints() : PlayFreely();
}

std::string CarefulPlayer::FollowHints() {
    const auto& steps = Bootstrap::GetSystem<TutorialSystem>().tutorialStates;
    const TutorialStateSystemBase& step = *steps.at(GameView::Saved().TutorialData.CurrentStateIndex());
    if (const Button* button = HintedButton()) {
        finger.Tap(*button);
        return step.StateName + ": tapping";
    }

    // A hint that lies in a burning zone means its fires. Without a hint, those around are meant.
    const std::optional<Vec3> target = step.CurrentTarget();
    // A range of 0 accepts only a zone whose box lies over or under the target.
    if (const FireZone* hinted = target ? BurningZoneNear(*target, 0) : BurningZoneNear(GameView::BodyPosition(), 2)) {
        return step.StateName + ": " + std::string(fireFighting.Work(*hinted));
    }
    if (!target) {
        finger.Lift();
        return step.StateName + ": waiting";
    }
    // GetOut does its own driving toward the target while the body is the engine, so the pilot is
    // asked only once it returns true.
    if (fireFighting.GetOut(*target)) pilot.GoTo(*target, hintTolerance);
    return step.StateName + ": following the hint";
}

std::string CarefulPlayer::PlayFreely() {
    if (!shopping) shopping.emplace(finger);
    if (shopping->Act()) return "shopping";
    if (BuyNextZone()) return "buying a zone";

    // A zone is kept until its fires are out or it is disabled, so the body does not turn back
    // whenever another comes nearer. The base is therefore visited only between zones.
    if (!zone || zone->FireLuquidated() || !zone->ZoneEnable()) {
        if (VisitBase()) return "visiting the base";
        zone = BurningZoneNear(GameView::BodyPosition(), anywhere);
    }
    if (zone) return zone->Object().Name + ": " + std::string(fireFighting.Work(*zone));
    finger.Lift();
    return "waiting for a fire";
}

bool CarefulPlayer::VisitBase() {
    const auto& base = Bootstrap::GetSystem<FireBaseUpgradeSystem>();
    const int level = GameView::Saved().ProgressInfo.FireBaseLevel();
    const int required = base.fireBaseUpgradeInfo->GetFireBaseUpgradeCondition(level).RequiredScore;
    if (level >= base.objectsImproveLevelsData->MaxFireBaseLevel() ||
        GameView::Saved().StatisticsInfo.SavedPeopleCount() < required) {
        return false;
    }
    // True while still on the way. On arrival it turns false, and the caller goes on to choose a
    // zone in the same frame.
    return !pilot.GoTo(monument, hintTolerance);
}

// True only in the frame in which a tap is made. While the finger pauses between taps, or the icon
// is covered, play goes on and the purchase is tried again in the next frame.
bool CarefulPlayer::BuyNextZone() {
    for (const auto& plot : GameView::Zones().UnlockableZones) {
        if (plot->UnlockMethod != UnlockMethod::For_Money || plot->Price > GameView::Saved().Wallet.Money()) continue;
        const LockedZoneUI* icon = Bootstrap::GetSystem<UnlockZoneSystem>().FindIcon(*plot);
        if (icon != nullptr && Finger::CanPress(*icon->BuyButton) && finger.Tap(*icon->BuyButton)) return true;
    }
    return false;
}

const Button* CarefulPlayer::HintedButton() {
    for (const Canvas* canvas : Canvas::Showing()) {
        if (const Button* button = FindHintedButton(canvas->Object())) return button;
    }
    return nullptr;
}

FireZone* CarefulPlayer::BurningZoneNear(Vec3 point, float range) {
    FireZone* nearest = nullptr;
    for (const auto& candidate : GameView::Zones().UnlockedFireZones()) {
        const GameZoneBoundsComponent& volume = *candidate->AttachedGameZoneBounds;
        if (!candidate->IsLive() || !volume.IsEnabled() || candidate->FireLuquidated()) continue;
        const float distance = GroundDistance(volume.Bounds, point);
        if (distance > range) continue;
        // The range shrinks to the best distance so far: with zones at 40, 25 and 30, the second
        // replaces the first and the third is skipped. Of equally near zones the last one wins.
        range = distance;
        nearest = candidate.Get();
    }
    return nearest;
}

}  // namespace Cinder
