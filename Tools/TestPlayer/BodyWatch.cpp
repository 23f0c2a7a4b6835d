/*
 * Watches the player's body frame by frame and records where it stands still under a steady push
 * of the stick and where scenery hides it from the camera. OnFrame keeps a short track of
 * positions, skips the frames in which the stick could not steer the body, and puts the rest
 * through IsStalled and FindHider. Note adds each finding to a place with its causes, and Worst
 * and MostAtOnePlace read those places for a report. OnFrame must run once per played frame, as
 * the track and the counts depend on it.
 */
#include "TestPlayer/BodyWatch.h"

#include <fmt/core.h>
#include <algorithm>
#include <array>

#include "Content/Interface/Kit.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/ModelPart.h"
#include "Engine/Rendering/Scenery.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/PointerRouter.h"
#include "Scripts/Components/EventTriggerActionsHub.h"
#include "Scripts/Components/Player.h"
#include "Scripts/Extensions/TransformExtensions.h"
#include "Scripts/Systems/Game/Bodies/FireCarMoveSystem.h"
#include "Scripts/Systems/Game/Bodies/HelicopterMoveSystem.h"
#include "Scripts/Systems/Game/Bodies/JoystickSystem.h"
#include "Scripts/Systems/Game/Bodies/RunningPlayerMoveSystem.h"
#include "Scripts/Systems/Game/Camera/SightLines.h"
#include "TestPlayer/GameView.h"

namespace Cinder {
namespace {

// The least deflection of the stick, from 0, that counts as a push.
constexpr float pushedDeflection = 0.5f;
// How far the stick may stray from where the push began and still count as the same push.
constexpr float steadyDegrees = 30;
constexpr double trackSeconds = 0.25;
constexpr float stalledShareOfTopSpeed = 0.2f;
// Counted over the whole run at one place; the frames need not follow one another.
constexpr int framesTurningBad = 30;

/// How long a steady push lasts before the body should be at speed: the runner's stick is smoothed and the engine
/// may first have to turn round on the spot.
double SettleSeconds(CurrentControl body) {
    return body == CurrentControl::Running_Player ? 0.4 : 1.5;
}

// The speed that the body could reach now, from the saved characteristics. A runner who has just
// sprayed is capped at SprayingSpeed before the booster multiplies it. An unknown body gets 0, and
// with that IsStalled never reports a stall.
float TopSpeed(CurrentControl body, bool sprayedLately) {
    Tornel::PlayerData& saved = GameView::Saved();
    switch (body) {
        case CurrentControl::Running_Player: {
            const GameBooster* booster =
                Tornel::Bootstrap::GameData->GameBoostersData.TryGetAcitveBooster(GameBoosterID::Player_Speed);
            const float multiplier = booster != nullptr ? booster->Multiplier : 1;
            const float speed =
                saved.ExtinguishingRunningProperties.GetCharacteristic(CharacteristicID::Player_Move_Speed);
            return multiplier * (sprayedLately ? std::min(speed, RunningPlayerMoveSystem::SprayingSpeed) : speed);
        }
        case CurrentControl::Car_Player:
            return FireCarMoveSystem::VelocityPerSpeed *
                   saved.ExtinguishingCarProperties.GetCharacteristic(CharacteristicID::Car_Move_Speed);
        case CurrentControl::Helicopter_Player:
            return HelicopterMoveSystem::VelocityPerSpeed *
                   saved.ExtinguishingHelicopterProperties.GetCharacteristic(CharacteristicID::Helicopter_Move_Speed);
    }
    return 0;
}

// A visitor for ListMembers: a UserInput pointer takes the first overload and is kept, while
// fields of other types fall to the second and are ignored.
struct StickFinder {
    const UserInput* Found = nullptr;
    void operator()(std::string_view /*name*/, UserInput* field) { Found = field; }
    void operator()(std::string_view /*name*/, const auto& /*field*/) {}
};

/// The game's record of the stick, which its systems share.
const UserInput& Stick() {
    StickFinder finder;
    Tornel::Bootstrap::Systems().front()->ListMembers(finder);
    if (finder.Found == nullptr) throw NullReferenceError("The game has no stick");
    return *finder.Found;
}

// In zones other than these two a body that stays put is not taken for stalled.
bool HoldsTheBody(GameZoneID zone) {
    return zone != GameZoneID::Neutral_Zone && zone != GameZoneID::Fire_Extinguishing_Zone;
}

/// The top object's name and the last two of the chain down to `object`.
std::string PathOf(const SceneObject& object) {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) chain.push_back(at);
    std::string path = chain.back()->Name;
    if (chain.size() > 3) path += "/..";
    // With a chain A, B, C, D down to the object this yields "A/../C/D". Three levels give
    // "A/B/C", and a lone object just its name.
    for (size_t i = std::min<size_t>(chain.size() - 1, 2); i-- > 0;) path += "/" + chain[i]->Name;
    return path;
}

/// Whether a press on the city where the body is drawn would steer it: whether the pointer router would give the
/// joystick's area a press at the body's position on the screen or a thumb's width beside, above or below it, so that
/// a button of the heads-up display lying on the body leaves it to the stick.
bool StickReaches(Vec3 body) {
    const Camera* camera = Camera::FindMain();
    if (camera == nullptr) return false;
    const Vec3 drawn = camera->WorldToScreen(body);
    // A point behind the camera also projects to screen coordinates, so its depth has to be
    // checked first.
    if (drawn.z <= 0) return false;
    const SceneObject& area = Tornel::Bootstrap::GetSystem<JoystickSystem>().area->Object();
    constexpr float thumb = Kit::TouchSize;
    // One hit among the body's position and its four neighbours is enough.
    return std::ranges::any_of(std::array{Vec2(0), Vec2(thumb, 0), Vec2(-thumb, 0), Vec2(0, thumb), Vec2(0, -thumb)},
                               [&](Vec2 offset) { return PointerRouter::ElementAt(Vec2(drawn) + offset) == &area; });
}

}  // namespace

void BodyWatch::OnFrame() {
    const UserInput& input = Stick();
    const CurrentControl body = GameView::Control();
    const Vec3 position = GameView::BodyPosition();
    // The new body is somewhere else; measured against the old track, the change would look like a
    // leap.
    if (body != lastBody) track.clear();
    lastBody = body;
    // Added after the clearing, so the track is never empty when IsStalled takes its front. The
    // loop below drops a sample only if the next one is also at least trackSeconds old, which
    // keeps the track's span from falling short of that time.
    track.push_back({Time::Now(), position});
    while (track.size() > 2 && track[1].Time <= Time::Now() - trackSeconds) track.pop_front();
    if (GameView::Zones().ExtinguishingInProgress()) sprayedUntil = Time::Now();
    // Holds a text only in the frame in which a place reaches framesTurningBad.
    placeTurnedBad.clear();
    ++watched;
    // These frames add to watched but not to counted, so neither a locked stick nor a covered body
    // can produce a stall or a hiding.
    if (input.InputLocked() || !StickReaches(position)) {
        pushedSince = Time::Now();  // A push counts from when the player sees the body again.
        pushedToward = Vec2(0);
        return;
    }

    ++counted;
    if (IsStalled(position)) {
        ++stalled;
        const Vec2 stick = Normalized(input.JoystickOffcet());
        const float reach = body == CurrentControl::Running_Player ? 1.2f : 3.5f;
        // Looks for the obstacle in the direction of the push, with the stick's y as the world's
        // z. The sphere starts 0.6 above the body's position, and reaches farther for vehicles
        // than for the runner.
        const auto hit = Physics::CastSphere(position + Vec3(0, 0.6f, 0), 0.3f, {stick.x, 0, stick.y}, reach);
        const std::string place = Note(stalls, body, position, hit ? PathOf(hit->Collider->Object()) : "nothing ahead");
        if (!place.empty()) placeTurnedBad = "stalled " + place;
    }
    if (const std::string hider = FindHider(); !hider.empty()) {
        ++hidden;
        if (const std::string place = Note(hidings, body, position, hider); !place.empty())
            placeTurnedBad = "hidden " + place;
    }
}

// Compares the distance covered lately with what the body could do, once the push has been steady
// for long enough. It also keeps the record of the push, so it has to see each counted frame.
bool BodyWatch::IsStalled(Vec3 position) {
    const UserInput& input = Stick();
    const Vec2 stick = input.JoystickOffcet();
    const double now = Time::Now();
    // pushedToward is the stick as the push began and does not follow it. A push that turns slowly
    // therefore starts anew once it is more than 30 degrees from its beginning. The length checks
    // also keep a centred stick out of Normalized.
    const bool steady = glm::length(stick) >= pushedDeflection && glm::length(pushedToward) >= pushedDeflection &&
                        glm::dot(Normalized(stick), Normalized(pushedToward)) >= std::cos(glm::radians(steadyDegrees));
    if (!steady) {
        pushedSince = now;
        pushedToward = stick;
        return false;
    }
    // lastBody is already the current body, because OnFrame sets it before calling here.
    if (now - pushedSince < SettleSeconds(lastBody) ||
        HoldsTheBody(Tornel::Bootstrap::GameData->GameZonesInfo.CurrentGameZone)) {
        return false;
    }
    const Sample& first = track.front();
    const double span = now - first.Time;
    // Just after a change of body the track is short. Under 0.125 seconds its speed would say
    // little, and a span of zero could not be divided by.
    if (span < trackSeconds * 0.5) return false;
    const bool sprayedLately = now - sprayedUntil < RunningPlayerMoveSystem::SpeedChangeTime;
    // A straight line over the ground between the ends of the track; height does not count, nor
    // does a detour.
    const float speed = glm::length(TransformExtensions::XZ(position - first.Position)) / static_cast<float>(span);
    // With a top speed of 5, anything under 1 is a stall.
    return speed < stalledShareOfTopSpeed * TopSpeed(lastBody, sprayedLately);
}

// Tests which of the body's points are covered as seen from the camera, and returns the paths of
// the covering parts, or an empty string if too few points are covered.
std::string BodyWatch::FindHider() const {
    const Camera* camera = Camera::FindMain();
    if (camera == nullptr) return {};
    const Vec3 eye = camera->Object().Position();
    const Bounds body = SightLines::OfBody(GameView::Controls().CurrentPlayer()->Object());
    const SightLines::Points points = SightLines::PointsOn(body, GameView::BodyPosition(), eye);
    const Bounds fan = SightLines::Fan(eye, points);

    // Of each point, the first drawn part found on its line.
    std::array<const ModelPart*, SightLines::Count> blockers{};
    const Scenery& scenery = Scenery::Current();
    const auto look = [&](const Scenery::Item& item) {
        // The cheap test against the fan of sight lines comes first, as the one after it checks
        // the single points.
        if (!item.Part->WorldBounds().Overlaps(fan)) return;
        const SightLines::Mask covered = SightLines::Covered(*item.Part, eye, points);
        if (covered == 0 || !SightLines::IsScenery(item.Part->Object())) return;
        for (size_t i = 0; i < points.size(); ++i) {
            // Bit i of the mask stands for point i. The part kept is the first one visited, which
            // need not be the nearest.
            if (blockers[i] == nullptr && (covered & (1u << i)) != 0) blockers[i] = item.Part;
        }
    };
    scenery.ForEachLoose(look);
    for (const int cell : scenery.UsedCells()) {
        // A cell whose volume misses the fan is skipped with all its parts.
        if (!scenery.IsEmpty(cell) && scenery.CellAt(cell).Volume.Overlaps(fan)) scenery.ForEachIn(cell, look);
    }

    // The nulls are the clear points. If there were 9 points and HiddenPoints were 6, more than 3
    // clear ones would mean that the body is not hidden.
    if (std::ranges::count(blockers, nullptr) > static_cast<long>(points.size()) - SightLines::HiddenPoints) return {};
    std::string names;
    for (size_t i = 0; i < blockers.size(); ++i) {
        // Names each part once, at its first point: blockers A, A, none, B give "A + B".
        if (blockers[i] == nullptr ||
            std::ranges::find(blockers.begin(), blockers.begin() + i, blockers[i]) != blockers.begin() + i)
            continue;
        names += (names.empty() ? "" : " + ") + PathOf(blockers[i]->Object());
    }
    return names;
}

std::string BodyWatch::Note(Places& places, CurrentControl body, Vec3 at, const std::string& cause) {
    // Whole numbers make the key, so x of 11.6 and of 12.4 are both 12 and nearby frames gather at
    // one place. Each kind of body has its own places.
    const std::string where = fmt::format("{} at ({:.0f}, {:.0f}, {:.0f})", NameOf(body), at.x, at.y, at.z);
    Place& place = places[where];
    ++place.Causes[cause];
    // Equality rather than "at least": the place is returned in its 30th frame alone, so it is
    // announced once.
    return ++place.Frames == framesTurningBad ? where : std::string();
}

// Lists the places with the most frames first, each with its most frequent cause, and no more than
// count of them.
std::vector<std::string> BodyWatch::Worst(const Places& places, int count) {
    std::vector<std::pair<int, std::string>> ranked;
    for (const auto& [where, place] : places) {
        // Never the end iterator, because Note adds a cause whenever it creates a place.
        const auto cause = std::ranges::max_element(place.Causes, {}, [](const auto& entry) { return entry.second; });
        ranked.emplace_back(place.Frames, fmt::format("{} {} frames, {}", where, place.Frames, cause->first));
    }
    // Pairs compare by frames first; equal counts are ordered by their text, so the result does
    // not depend on chance.
    std::ranges::sort(ranked, std::greater{});
    std::vector<std::string> lines;
    for (int i = 0; i < count && i < static_cast<int>(ranked.size()); ++i) lines.push_back(ranked[i].second);
    return lines;
}

// Gives 0 when nothing has been noted.
int BodyWatch::MostAtOnePlace(const Places& places) {
    int most = 0;
    for (const auto& [where, place] : places) most = std::max(most, place.Frames);
    return most;
}

}  // namespace Cinder
