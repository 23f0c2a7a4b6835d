/*
 * Brings the right body to a burning zone, keeps its tank filled and aims it at one fire after
 * another. Work runs every frame and goes on to the next concern only when the one before is
 * settled: the body, then water and air, then the fire. The chosen source, the standing place and
 * the hydrant are kept between frames; changing the body or finishing a refill drops the source,
 * so that a new one is chosen for the new situation. Hits reported by the game's event tell
 * whether the jet is working.
 */
#include "TestPlayer/FireFighting.h"

#include <algorithm>
#include <limits>

#include "Engine/Navigation/Navigation.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Scripts/Components/FireCar.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/PhysicsLayers.h"
#include "Scripts/Screens/GameUIScreen.h"
#include "TestPlayer/Finger.h"
#include "TestPlayer/GameView.h"
#include "TestPlayer/Pilot.h"
#include "TestPlayer/WalkingRoute.h"
#include "Tornel/UI/UIManager.h"

namespace Cinder {
namespace {

using enum CurrentControl;

/// Seconds: that a hit counts as going on, that the jet needs to swing round, and after which a fire is left be.
constexpr double hitLinger = 0.2;
constexpr double aimingTime = 0.9;
constexpr double givingUpTime = 15;

// Taken off the jet's reach and also used as the distance at which the runner has arrived.
constexpr float reachMargin = 0.3f;
constexpr float runnerHeightReach = 1.45f;
constexpr float hoveringTolerance = 0.5f;
constexpr float boardingDistance = 2.6f;
constexpr float fullEnough = 0.98f;

const Button& TransportButton() {
    return *Tornel::UIManager::GetUIScreen<GameUIScreen>().TransportChangeButton;
}

bool IsInLockedPlot(Vec3 point) {
    return std::ranges::any_of(GameView::Zones().UnlockableZones, [point](const auto& zone) {
        return !zone->Unlocked && GameView::IsOver(zone->Bounds, point);
    });
}

}  // namespace

FireFighting::FireFighting(Finger& acting, Pilot& steering) : finger(acting), pilot(steering) {
    // The handler keeps `this`, so the object must stay at the address where it was built. Hits by
    // helpers are left out, as they would make the player's own jet seem to work.
    GameView::Zones().OnFireDecrease.Add(this, [this](FireSourceComponent&, float, ExtinguishingArgs args) {
        if (args.ExtinguishingType != ExtinguishingType::Helper) lastHitTime = Time::Now();
    });
}

std::string_view FireFighting::Work(const FireZone& zone) {
    if (GameView::Control() == Helicopter_Player) {
        if (!zone.Accepts(Helicopter_Player)) {
            finger.Lift();
            return "waiting for the helicopter to leave";
        }
    } else if (zone.TargetPlayerControl == Car_Player) {
        if (!GetIntoEngine()) return "fetching the engine";
    } else if (!GetOut(zone.Position())) {
        return "looking for a place to get out";
    }
    if (Refill()) return "refilling";

    // The later of the two times counts, so a new fire gets its full time whatever happened
    // before: chosen at 100 with the last hit at 80, it is given up after 115.
    const bool futile = Time::Now() > std::max(lastHitTime, chosenTime) + givingUpTime;
    // Set before ChooseSource, which puts this fire last in its order. It can still be chosen
    // again when no other will do.
    if (futile) givenUp = source;
    if (futile || !source || source->FireLuquidated() || source->AttachedFireZone != &zone) ChooseSource(zone);
    if (source) Attack();
    return "spraying";
}

// True once the body is not the engine. Until then each call taps the transport button or, where
// that cannot be pressed, drives on toward the goal. Even the frame of the tap gives false, so
// callers must ask again in the next one.
bool FireFighting::GetOut(Vec3 goal) {
    if (GameView::Control() != Car_Player) return true;
    if (Finger::CanPress(TransportButton())) {
        finger.Tap(TransportButton());
    } else {
        pilot.GoTo(goal, 4);
    }
    source = nullptr;
    return false;
}

bool FireFighting::GetIntoEngine() {
    if (GameView::Control() == Car_Player) return true;
    if (pilot.GoTo(GameView::Controls().FireCarPlayer->Position(), boardingDistance)) finger.Tap(TransportButton());
    source = nullptr;
    return false;
}

// The hydrant doubles as the state of refilling. It is set when water or air has run out, and held
// until the tank is almost full and there is air, so a few drops do not send the body back to the
// fire: with a capacity of 100 it stays until about 98. With no hydrant to be found it gives
// false, and the work goes on.
bool FireFighting::Refill() {
    const ExtinguishingEquipment& equipment = GameView::Equipment();
    const ResourceStorage& tank = equipment.ExtinguisherStock;
    const bool outOfAir = equipment.ProtectMaskStock && equipment.ProtectMaskStock->StockIsEnd();
    if (!hydrant && (tank.StockIsEnd() || outOfAir)) hydrant = NearestHydrant();
    if (!hydrant) return false;
    if (tank.Stock() >= tank.Capacity() * fullEnough && !outOfAir) {
        hydrant = nullptr;
        source = nullptr;
        return false;
    }

    const Bounds& pad = hydrant->Bounds;
    // The game's own notion of who stands in the zone decides, not the position of the body.
    if (!hydrant->ControlStaying(GameView::Control())) {
        pilot.HeadFor({pad.Center.x, 0, pad.Center.z}, [&pad](Vec3 point) { return GameView::IsOver(pad, point); });
    } else if (GameView::Zones().ExtinguishingInProgress() && Time::Now() > lastHitTime + aimingTime) {
        finger.Steer(-Axis::Forward, 0.2f);  // Spraying at nothing keeps the tank from filling.
    } else {
        finger.Lift();
    }
    return true;
}

void FireFighting::ChooseSource(const FireZone& zone) {
    std::vector<FireSourceComponent*> burning;
    for (const auto& fire : zone.FireSources) {
        if (!fire->FireLuquidated()) burning.push_back(fire.Get());
    }
    const Vec3 body = GameView::BodyPosition();
    // False sorts before true, so the fire given up comes last. For the runner, height counts four
    // times on top of the distance: a fire at distance 6 and 2 higher scores 14 and comes after
    // one at 10 on his level.
    std::ranges::stable_sort(burning, {}, [&](const FireSourceComponent* fire) {
        constexpr float climbingCost = 4;
        const float climb = GameView::Control() == Running_Player ? std::abs(fire->Position().y - body.y) : 0;
        return std::pair(givenUp == fire, GameView::DistanceTo(fire->Position()) + climb * climbingCost);
    });

    // Stays null when no fire has a usable place; Work then skips the attack and chooses again in
    // the next frame.
    source = nullptr;
    chosenTime = Time::Now();
    inReachSince.reset();
    for (FireSourceComponent* fire : burning) {
        // Only the runner needs a place to stand; the other bodies take the position of the fire
        // itself as their goal.
        const auto place = GameView::Control() == Running_Player ? FindStandingPlace(*fire) : fire->Position();
        if (!place) continue;
        source = fire;
        standingPlace = *place;
        return;
    }
}

// Tries three rings of twelve points around the fire, moves each onto the navigation mesh, and
// keeps those from which the jet would hit. Of these it takes the one with the shortest walk, or
// gives nothing when none can be reached.
std::optional<Vec3> FireFighting::FindStandingPlace(const FireSourceComponent& fire) const {
    constexpr size_t placesWalked = 6;
    std::vector<Vec3> places;
    for (const float distance : {1.9f, 1.4f, 0.9f}) {
        for (int angle = 0; angle < 360; angle += 30) {
            const Vec3 offset = AngleAxis(static_cast<float>(angle), Axis::Up) * Vec3(0, -0.7f, distance);
            const auto place = Navigation::Sample(fire.Position() + offset, 1);
            if (place && CanHit(*place, fire)) places.push_back(*place);
        }
    }
    std::ranges::stable_sort(places, {}, GameView::DistanceTo);

    std::optional<Vec3> best;
    float shortest = std::numeric_limits<float>::max();
    // Paths are searched for the six nearest places at first. Beyond those it goes on only until
    // one is reachable, so if the first six fail and the seventh succeeds, the seventh is taken
    // without looking further.
    for (size_t i = 0; i < places.size() && (i < placesWalked || !best); ++i) {
        const Navigation::Path path = Navigation::FindPath(GameView::BodyPosition(), places[i]);
        if (!path.ReachesGoal || LengthOf(path.Corners) >= shortest) continue;
        shortest = LengthOf(path.Corners);
        best = places[i];
    }
    return best;
}

void FireFighting::Attack() {
    const Vec3 body = GameView::BodyPosition();
    const Vec3 fire = source->Position();
    // While hits go on the body stands still, as steering would move it or turn the jet away.
    // Renewing inReachSince gives the jet its full aiming time again when the hits stop.
    if (Time::Now() < lastHitTime + hitLinger) {
        inReachSince = Time::Now();
        return finger.Lift();
    }
    if (GameView::Control() == Helicopter_Player) {
        pilot.GoTo(fire, hoveringTolerance);
        return;
    }

    // Being at the standing place is enough for the runner even if CanHit fails a little beside
    // it; otherwise he would keep heading for a place where he already is.
    const bool arrived = GameView::Control() == Running_Player && glm::distance(body, standingPlace) < reachMargin;
    if (!arrived && !CanHit(body, *source)) {
        inReachSince.reset();
        return pilot.HeadFor(standingPlace, [this](Vec3 point) { return CanHit(point, *source); });
    }

    // A body that stands and sprays turns its jet to the nearest fire by itself; only then is it helped along.
    if (!inReachSince) inReachSince = Time::Now();
    const bool turnsByItself = GameView::Control() == Car_Player || GameView::Zones().ExtinguishingInProgress();
    if (turnsByItself && Time::Now() < *inReachSince + aimingTime) return finger.Lift();
    // A partial push toward the fire turns the body that way. A runner who is not spraying gets it
    // at once, the others after the aiming time.
    finger.Steer(fire - body, 0.4f);
}

// Judges by the body in control now, whose reach, height limit and blocking layers apply. The
// point must also lie over the zone that the fire belongs to.
bool FireFighting::CanHit(Vec3 from, const FireSourceComponent& fire) {
    const Vec3 target = fire.Position();
    const bool onFoot = GameView::Control() == Running_Player;
    if (glm::distance(from, target) > GameView::Equipment().ExtinguishingDistance() - reachMargin) return false;
    if (onFoot && std::abs(from.y - target.y) > runnerHeightReach) return false;
    if (!GameView::IsOver(fire.AttachedFireZone->AttachedGameZoneBounds->Bounds, from)) return false;

    const uint32_t walls = onFoot ? PhysicsLayers::RunnerJetMask : PhysicsLayers::VehicleJetMask;
    // One line starts near the ground and one at about head height, and both must be free, so low
    // obstacles count as well as high ones.
    return !Physics::CastLine(from + Axis::Up * 0.02f, target + Axis::Up * 0.7f, walls) &&
           !Physics::CastLine(from + Axis::Up * 1.9f, target + Axis::Up * 0.5f, walls);
}

// Hydrants in plots not yet unlocked are passed over. Gives null when no other is left.
Ref<GameZoneBoundsComponent> FireFighting::NearestHydrant() {
    Ref<GameZoneBoundsComponent> nearest;
    for (auto* volume : Scene::Current().FindAll<GameZoneBoundsComponent>()) {
        if (volume->GameZoneID != GameZoneID::Water_Stock_Increase_Zone || IsInLockedPlot(volume->Position())) continue;
        if (!nearest || GameView::DistanceTo(volume->Position()) < GameView::DistanceTo(nearest->Position()))
            nearest = volume;
    }
    return nearest;
}

}  // namespace Cinder
