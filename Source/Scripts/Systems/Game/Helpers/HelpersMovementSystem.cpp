/*
 * Steers each active helper once per frame: Walk sets its speed and animation, brings it down to
 * the runner's floor, then sends it to a fire while an active zone is open, or after the player
 * otherwise. GoToFire keeps a target until it is out, no longer fits the path's destination, or
 * shows no progress for too long. Apart from that, record events start and stop the jets, and
 * changes of the active zones or of a helper's body pass the open zones to the helpers a frame
 * later.
 */
#include "Scripts/Systems/Game/Helpers/HelpersMovementSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/Helper.h"
#include "Scripts/Components/RunningPlayer.h"
#include "Scripts/DesignData/AnimatorProperties.h"
#include "Scripts/Extensions/RandomSearch.h"
#include "Scripts/Extensions/TransformExtensions.h"
#include "Scripts/Systems/Game/Bodies/RunningPlayerMoveSystem.h"

namespace Cinder {
namespace {

// A helper hurries the more the further behind it is.
constexpr float speedPerDistance = 0.5f;
// At 0.5 per unit of distance, the lower limit holds up to 3.4 units from the player and the upper
// one from 6 units on.
constexpr float slowestSpeed = 1.7f;
constexpr float fastestSpeed = 3;
constexpr float playRatePerSpeed = 0.5f;

constexpr float followDistance = 1;
constexpr float leashLength = 12;
constexpr float highestAboveRunner = 1;
constexpr float floorProbeDepth = 0.5f;

constexpr float surfaceSearchDistance = 1;
constexpr float destinationTolerance = 0.1f;

// A fire that a helper has neither come nearer to nor made smaller for this long, say one on top of a prop or just out
// of its jet's reach, is given up for another one.
constexpr float longestHold = 3;
constexpr float progressStep = 0.1f;
constexpr float shrinkShare = 0.05f;  // of what is left of the fire

constexpr float sameFloorHeight = 0.8f;
constexpr float standingSpeed = 0.4f;
constexpr float facingDistance = 1.6f;
constexpr float turnRate = 4;

bool IsShop(GameZoneID kind) {
    return kind == GameZoneID::Player_Improvements_Zone || kind == GameZoneID::Garage_Zone ||
           kind == GameZoneID::Helpers_Zone;
}

bool IsOpen(const Ref<FireZone>& zone) {
    return zone->IsOpen();
}

// Upright: leaning toward a fire a little higher or lower would lift the narrow jet off it. Close to the fire it
// faces it even while it still shuffles, pressed against whatever the fire burns on.
void FaceTarget(Helper& helper) {
    if (!helper.TargetFireSource) return;
    const Vec3 way = TransformExtensions::XZ(helper.TargetFireSource->Position() - helper.Position());
    // Either condition is enough to turn: being nearly still, or being close to the fire. A helper
    // that moves at speed 1 with its fire 3 units away is left as it is.
    if (glm::length(helper.PathAgent->Velocity()) >= standingSpeed && glm::length(way) > facingDistance) return;
    const Quat facing = LookRotation(way);
    // Each frame covers a share of the turn that is left, 4 * 0.02 = 8% at 50 frames per second,
    // so the turn slows down toward its end.
    helper.Object().SetRotation(Lerp(helper.Object().Rotation(), facing, turnRate * Time::Delta()));
}

void PoseExtinguisher(HelperProperties& record, bool raised) {
    constexpr float nozzleTurnDuration = 0.3f;
    constexpr float armsBlendDuration = 0.35f;
    constexpr Vec3 up = RunningPlayerMoveSystem::HelperExtinguisherPutUpRotation;
    constexpr Vec3 down = RunningPlayerMoveSystem::HelperExtinguisherPutDownRotation;

    // The nozzle is the parent of the first jet, so a helper model needs at least one
    // extinguisher, and that one needs a parent object.
    SceneObject& nozzle = *record.Helper->Extinguishers.front()->Object().Parent();
    Tweens::RotateLocal(nozzle, FromEuler(raised ? up : down), nozzleTurnDuration);
    const float weight = raised ? 1 : 0;
    // The blend runs from the opposite weight, 0 to 1 when raising, whatever the layer's weight is
    // now. The body is looked up through the record at each step, so one that is replaced during
    // the blend gets the remaining weights.
    Tweens::Value(record, 1 - weight, weight, armsBlendDuration, [&record](float value) {
        record.Helper->AnimationRig->SetLayerWeight(record.Helper->AnimatorProperties->UpLayerIndex, value);
    });
}

}  // namespace

void HelpersMovementSystem::OnInit() {
    HelpersData& helpers = PlayerData->HelpersData;
    // Records that exist already are subscribed here; those added later come through OnHelperAdd,
    // which also gives them their first zones.
    for (const auto& record : helpers.HelpersProperties()) SubscribeAllEvents(*record);
    helpers.OnHelperAdd.Add(this, &HelpersMovementSystem::SubscribeAllEvents);
    helpers.OnHelperAdd.Add(this, &HelpersMovementSystem::RefreshHelperTargets);
    GameData->ExtinguishingProgress.OnActiveFireZoneAdd.Add(this, &HelpersMovementSystem::OnActiveZoneAdd);
    GameData->ExtinguishingProgress.OnActiveFireZoneRemove.Add(this, &HelpersMovementSystem::OnActiveZoneRemove);

    // Inactive volumes are collected too, so a shop that is switched off at the start still counts
    // once it is switched on.
    for (GameZoneBoundsComponent* volume : Scene::Current().FindAll<GameZoneBoundsComponent>(Search::IncludeInactive)) {
        if (IsShop(volume->GameZoneID)) forbiddenZones.emplace_back(volume);
    }
}

void HelpersMovementSystem::OnUpdate() {
    const auto& activeZones = GameData->ExtinguishingProgress.ActiveFireZones();
    // Worked out once per frame for all helpers. Active zones that are all closed count as no
    // work.
    const bool hasWork = std::ranges::any_of(activeZones, IsOpen);
    for (const auto& record : PlayerData->HelpersData.HelpersProperties()) {
        if (record->Helper->Object().IsActiveInScene()) Walk(*record->Helper, hasWork);
    }
}

void HelpersMovementSystem::SubscribeAllEvents(HelperProperties& helperProperties) {
    helperProperties.OnExtinguishingBegin.Add(this, &HelpersMovementSystem::StartExtinguishing);
    helperProperties.OnExtinguishingEnd.Add(this, &HelpersMovementSystem::StopExtinguishing);

    // The body of a new level knows no zones yet.
    helperProperties.OnHelperSet.Add(this, &HelpersMovementSystem::RefreshHelperTargets);
}

void HelpersMovementSystem::StartExtinguishing(HelperProperties& helperProperties) {
    for (const auto& jet : helperProperties.Helper->Extinguishers) jet->Play();
    PoseExtinguisher(helperProperties, true);
}

void HelpersMovementSystem::StopExtinguishing(HelperProperties& helperProperties) {
    for (const auto& jet : helperProperties.Helper->Extinguishers) jet->Stop();
    PoseExtinguisher(helperProperties, false);
}

void HelpersMovementSystem::RefreshAllHelpersTargets() {
    for (const auto& record : PlayerData->HelpersData.HelpersProperties()) RefreshHelperTargets(*record);
}

void HelpersMovementSystem::RefreshHelperTargets(HelperProperties& helperProperties) {
    Start(RefreshHelperTargetsOnNextFrame(helperProperties));
}

Routine HelpersMovementSystem::RefreshHelperTargetsOnNextFrame(Ref<HelperProperties> helperProperties) {
    // The zones are read a frame after the event, as they stand then and not in the middle of the
    // event. The body is also looked up after the wait, so one set in the meantime is the one that
    // gets the zones.
    co_await NextFrame();
    std::vector<Ref<FireZone>> openZones;
    std::ranges::copy_if(GameData->ExtinguishingProgress.ActiveFireZones(), std::back_inserter(openZones), IsOpen);
    helperProperties->Helper->SetFireZones(std::move(openZones));
}

void HelpersMovementSystem::Walk(Helper& helper, bool hasWork) {
    NavAgent& agent = *helper.PathAgent;
    const float distance = glm::distance(helper.Position(), PlayerControlsData->CurrentPlayer()->Position());
    agent.Speed = std::clamp(speedPerDistance * distance, slowestSpeed, fastestSpeed);
    // The animator gets the real speed as a share of the allowed one: moving at 1.5 when 3 is
    // allowed gives 0.5. The play rate below follows the allowed speed, so 3 gives 1.5.
    helper.AnimationRig->SetFloat(helper.AnimatorProperties->SpeedHash(), glm::length(agent.Velocity()) / agent.Speed);
    helper.AnimationRig->SetFloat(helper.AnimatorProperties->AnimationSpeedHash(), agent.Speed * playRatePerSpeed);

    // Comes before the choice of a target because it may warp the helper and clear its target;
    // GoToFire then picks a new one from the new place in the same frame.
    KeepOnRunnersFloor(helper);
    if (hasWork) {
        GoToFire(helper);
        FaceTarget(helper);
    } else {
        // While the player is in a shop the destination is just not renewed, so a helper still
        // finishes the path it has. The target is cleared in both cases, so the next work starts
        // with a new choice.
        if (!PlayerInForbiddenZone()) FollowPlayer(helper);
        helper.TargetFireSource = nullptr;
    }
}

void HelpersMovementSystem::KeepOnRunnersFloor(Helper& helper) {
    // The height is that of the runner, even when the player controls another body.
    const float runnerHeight = PlayerControlsData->RunningPlayer->Position().y;
    const Vec3 position = helper.Position();
    // Only a helper that is too high is moved: with the runner at height 0, one at 1.5 is warped
    // and one at -1.5 is not.
    if (position.y - runnerHeight <= highestAboveRunner) return;

    // Searches at the helper's own x and z but from half a unit below the runner's height, which
    // favours the floor over the top of whatever the helper stands on.
    const Vec3 floor = GetHelperDestination({position.x, runnerHeight - floorProbeDepth, position.z});
    helper.TargetFireSource = nullptr;
    helper.PathAgent->Warp(floor);
    // The earlier destination could still lie on the upper level and lead the helper back there.
    helper.PathAgent->SetDestination(floor);
}

void HelpersMovementSystem::GoToFire(Helper& helper) {
    const Ref<FireSourceComponent>& target = helper.TargetFireSource;
    // The order matters: the later checks read the target, so it must be there, and IsHeldUp comes
    // last because it advances the timer, which should run only for a burning target that the path
    // still leads to.
    if (target && !target->FireLuquidated() && CheckTargetFireSourceDestination(helper) && !IsHeldUp(helper)) return;
    // If no fire is found, the old target and destination stay, and the search is repeated in the
    // next frame.
    if (FireSourceComponent* source = FindRandomFireSource()) {
        helper.TargetFireSource = source;
        // On the helper's own floor: the nearest walkable point to a flame on a prop could be the prop's top.
        const Vec3 fire = source->Position();
        helper.PathAgent->SetDestination({fire.x, helper.Position().y, fire.z});
        // Progress is measured from here, so a new target gets the full time. The distance is
        // taken to the agent's destination, as in IsHeldUp, since the two are compared.
        helper.SecondsHeldUp = 0;
        helper.ClosestToTarget = glm::distance(helper.Position(), helper.PathAgent->Destination());
        helper.SmallestTarget = source->Intensity;
    }
}

bool HelpersMovementSystem::IsHeldUp(Helper& helper) {
    const float distance = glm::distance(helper.Position(), helper.PathAgent->Destination());
    const float intensity = helper.TargetFireSource->Intensity;
    // A gain must beat the best value so far by a clear step, or tiny movements would reset the
    // timer forever. With 5 as the closest distance, 4.95 lets it run on and 4.85 resets it; with
    // 10 as the smallest intensity, it takes less than 9.5.
    if (distance < helper.ClosestToTarget - progressStep || intensity < helper.SmallestTarget * (1 - shrinkShare)) {
        helper.SecondsHeldUp = 0;
        // One value may have improved while the other got worse, so each keeps its own minimum.
        helper.ClosestToTarget = std::min(helper.ClosestToTarget, distance);
        helper.SmallestTarget = std::min(helper.SmallestTarget, intensity);
        return false;
    }
    helper.SecondsHeldUp += Time::Delta();
    return helper.SecondsHeldUp >= longestHold;
}

void HelpersMovementSystem::FollowPlayer(Helper& helper) {
    NavAgent& agent = *helper.PathAgent;
    const Vec3 player = PlayerControlsData->CurrentPlayer()->Position();
    const Vec3 lag = helper.Position() - player;
    // A helper left too far behind is warped along the line to the player, not right beside them:
    // from 20 units away it lands near the point 12 units away and walks the rest.
    if (glm::length(lag) > leashLength) {
        agent.Warp(GetHelperDestination(player + leashLength * Normalized(lag)));
    }
    // The destination is renewed only once it is more than one unit from the player, so small
    // steps don't ask for a new path each frame.
    if (glm::distance(agent.Destination(), player) > followDistance) agent.SetDestination(GetHelperDestination(player));
}

bool HelpersMovementSystem::PlayerInForbiddenZone() const {
    return std::ranges::any_of(forbiddenZones,
                               [](const auto& shop) { return shop->ControlStaying(CurrentControl::Running_Player); });
}

Vec3 HelpersMovementSystem::GetHelperDestination(Vec3 origin) {
    return FindWalkablePointAround(origin, surfaceSearchDistance);
}

bool HelpersMovementSystem::CheckTargetFireSourceDestination(const Helper& helper) {
    const NavAgent& agent = *helper.PathAgent;
    // This is the full distance, height included, while GoToFire sets the destination at the
    // helper's height. A fire too far above or below it fails here and is exchanged for another.
    return glm::distance(helper.TargetFireSource->Position(), agent.Destination()) <=
           agent.StoppingDistance + destinationTolerance;
}

FireSourceComponent* HelpersMovementSystem::FindRandomFireSource() const {
    // A zone qualifies only if at least one of its sources passes the same check that the second
    // search uses, so that search has something to find.
    const FireZone* zone =
        FindFromRandomStart(GameData->ExtinguishingProgress.ActiveFireZones(),
                            [this](const FireZone& candidate) { return CheckFireZoneAvailability(candidate); });
    if (zone == nullptr) return nullptr;
    return FindFromRandomStart(
        zone->FireSources, [this](const FireSourceComponent& source) { return CheckFireSourceAvailability(source); });
}

bool HelpersMovementSystem::CheckFireZoneAvailability(const FireZone& fireZone) const {
    return std::ranges::any_of(fireZone.FireSources,
                               [this](const auto& source) { return CheckFireSourceAvailability(*source); });
}

bool HelpersMovementSystem::CheckFireSourceAvailability(const FireSourceComponent& fireSource) const {
    const float playerHeight = PlayerControlsData->CurrentPlayer()->Position().y;
    // The height is compared with the player's, not the helper's, which keeps the helpers to fires
    // on the player's level: with the player at 0, a fire at 0.7 counts and one at 1 does not.
    return !fireSource.FireLuquidated() && std::abs(fireSource.Position().y - playerHeight) <= sameFloorHeight;
}

}  // namespace Cinder
