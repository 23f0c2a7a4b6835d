/*
 * Builds the shipped city and checks that its layout can be played: fires and hydrants within
 * reach, lanes free, locked plots closed, roads without dead ends. The fixture's constructor
 * builds the scene and runs a frame; a test may then open the zones and bake a new navigation
 * surface, in that order. The reach checks try spots around a target and ask that shared surface
 * whether a path leads there from the engine's start, so their answers depend on the last bake.
 */
#include "Content/City/City.h"

#include <fmt/format.h>

#include <algorithm>

#include "Content/Actors/Actors.h"
#include "Content/City/CityPlan.h"
#include "Engine/Core/Asset.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/ModelPart.h"
#include "Localization/LocalizationData.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/SavedPeoplesZoneComponent.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/Components/WayCreator.h"
#include "Scripts/DesignData/FireSourcesData.h"
#include "Scripts/PhysicsLayers.h"
#include "Support/ApplicationTest.h"

namespace Cinder {
namespace {

/// What a body on the ground can do before any upgrade, with a little to spare.
struct Body {
    const char* Name;
    float Reach;
    // Limits the height difference on top of Reach. For the runner, a fire 1.5 above him leaves
    // about 1.6 of his 2.2 along the ground; for the engine both limits are 3.6, so this one never
    // decides.
    float HeightReach;
    float NozzleHeight;
    uint32_t JetMask;
};

constexpr Body runner{"runner", 2.2f, 1.5f, 0.8f, PhysicsLayers::RunnerJetMask};
constexpr Body engine{"engine", 3.6f, 3.6f, 1.3f, PhysicsLayers::VehicleJetMask};

// Climbs to the ancestor directly below the root and gives the position in its coordinates, which
// can be compared with the plot's own plan. The component must not sit on the root itself, which
// has no parent to climb to.
std::string Describe(const Component& thing) {
    const SceneObject* plot = &thing.Object();
    while (plot->Parent()->Parent() != nullptr) plot = plot->Parent();
    const Vec3 at = plot->ToLocal(thing.Position());
    return fmt::format("{} at [{:.1f}, {:.1f}, {:.1f}] of {}", thing.Object().Name, at.x, at.y, at.z, plot->Name);
}

/// The shipped city, without any system.
class CityTest : public ApplicationTest {
protected:
    CityTest() {
        LocalizationData::Read(Assets::Load(LocalizationData::AssetName));
        const auto fireLevels = std::make_shared<FireSourcesData>(
            FireSourcesData::Read(Assets::Load(FireSourcesData::AssetName), &ParticleEffect::TemplateOf));
        TheScene().Build([&] { city = BuildCity({fireLevels, Actors::TrappedPeople()}); });
        RunFrames(1);
    }

    // Skips the unlocking itself: removes the lock objects and gives the scenery, scaled to
    // nothing while locked, its full size. Without the scaling, obstacles on opened plots would go
    // unnoticed.
    void OpenAllZones() {
        for (const auto& [name, zone] : city.Zones) {
            zone->ZoneLockObjectsParent->Destroy();
            for (const Ref<SceneObject>& scenery : zone->TargetScalingZones) scenery->SetLocalScale(Vec3(1));
        }
        RunFrames(2);
    }

    /// From now on the surface is where the engine has room to drive.
    void BakeForEngine() const {
        // A walker radius of 0.95 closes every passage narrower than 1.9. The bake takes the scene
        // as it stands, so zones have to be opened before it.
        Navigation::Bake(TheScene().Root(),
                         {.Area = Bounds{Vec3(0), city.Limits.Extents}, .WalkerRadius = 0.95f, .StepHeight = 0.2f});
    }

    bool CanGetTo(Vec3 spot) const { return Navigation::FindPath(city.Point("EngineStart"), spot).ReachesGoal; }

    /// Whether there is a spot within `radius` of `center` that a body can get to and that `suits`.
    bool HasSpotNear(Vec3 center, float radius, const std::function<bool(Vec3)>& suits) const {
        // Tries rings from the outside in, 18 directions on each. A radius of 2.2 gives rings at
        // 1.98, 1.58, 1.18 and 0.78. The three drops look for ground at height 0 and at 0.6 and
        // 1.3 below the centre, for targets that stand on something.
        for (float distance = radius * 0.9f; distance > 0.5f; distance -= 0.4f) {
            for (float angle = 0; angle < 360; angle += 20) {
                for (const float drop : {center.y, 0.6f, 1.3f}) {
                    const Vec3 guess = center + AngleAxis(angle, Axis::Up) * Vec3(0, -drop, -distance);
                    // Sampling may move the guess by up to 0.7, even beyond the radius, so `suits`
                    // has to check distances itself. The path is searched only for spots that
                    // suit.
                    const auto spot = Navigation::Sample(guess, 0.7f);
                    if (spot && suits(*spot) && CanGetTo(*spot)) return true;
                }
            }
        }
        return false;
    }

    void ExpectAllInReach(const FireZone& zone, const Body& body) const {
        const Bounds volume = zone.AttachedGameZoneBounds->Bounds;
        for (const Ref<FireSourceComponent>& source : zone.FireSources) {
            const Vec3 fire = source->Position();
            // A spot counts if the point 1 above it is inside the zone, the fire is within both
            // limits, and two lines to the fire are free: one from the ground and one from 1 above
            // the nozzle height, which is 1.8 up for the runner and 2.3 for the engine.
            const auto canSprayFrom = [&](Vec3 spot) {
                return volume.Contains(spot + Axis::Up) && glm::distance(spot, fire) <= body.Reach &&
                       std::abs(spot.y - fire.y) <= body.HeightReach &&
                       !Physics::CastLine(spot, fire + Axis::Up * 0.7f, body.JetMask) &&
                       !Physics::CastLine(spot + Axis::Up * (body.NozzleHeight + 1), fire + Axis::Up * 0.5f,
                                          body.JetMask);
            };
            EXPECT_TRUE(HasSpotNear(fire, body.Reach, canSprayFrom))
                << "the " << body.Name << " cannot spray the " << Describe(*source);
        }
    }

    void ExpectHydrantInReach(const FireZone& zone, const Body& body) const {
        const auto isInReach = [this](const GameZoneBoundsComponent* hydrant) {
            const auto refills = [hydrant](Vec3 spot) { return hydrant->Bounds.Contains(spot + Axis::Up); };
            return HasSpotNear(hydrant->Position(), 1.8f, refills);
        };
        // The zone's parent is its plot, so a neighbour's hydrant does not count. One reachable
        // hydrant is enough.
        EXPECT_TRUE(std::ranges::any_of(Hydrants(*zone.Object().Parent()), isInReach))
            << "the " << body.Name << " cannot get to a hydrant of " << zone.Object().Name;
    }

    /// A body must be able to finish alone a zone that is meant for it, and any zone of the tutorial that accepts it.
    void ExpectZonesWorkableBy(CurrentControl control, const Body& body) const {
        for (const auto& [name, zone] : city.FireZones) {
            const bool isTutorial = zone->FiresLevel == FireLevel::For_Tutorial;
            const bool standsIn = zone->TargetPlayerControl == CurrentControl::Helicopter_Player;
            // Zones for the helicopter are also checked for each ground body they accept. A
            // Level_1 zone meant for the engine that merely accepts the runner is skipped for him.
            if (zone->TargetPlayerControl != control && !((isTutorial || standsIn) && zone->Accepts(control))) continue;
            ExpectAllInReach(*zone, body);
            ExpectHydrantInReach(*zone, body);
        }
    }

    static std::vector<GameZoneBoundsComponent*> Hydrants(const SceneObject& within) {
        auto volumes = within.FindAllBelow<GameZoneBoundsComponent>();
        std::erase_if(volumes,
                      [](auto* volume) { return volume->GameZoneID != GameZoneID::Water_Stock_Increase_Zone; });
        return volumes;
    }

    static void ExpectLanesClear() {
        constexpr float halfWidth = 1.3f;  // a lane's offset, half a car, and its swing in a bend
        const CityGrid grid = CityPlan::Load().Grid;
        const auto roads = grid.Roads();
        for (const Collider* collider : TheScene().FindAll<Collider>()) {
            if (!collider->IsScenery()) continue;
            for (const auto& [from, to] : roads) {
                // The rectangle between two junctions on one grid line has no width until it is
                // grown, which makes it 2.6 wide and 1.3 longer at both ends. Starting 0.05 up
                // keeps flat ground out.
                const Bounds lanes = Rect{grid.Junction(from), grid.Junction(to)}.Grown(halfWidth).Raised(0.05f, 1.5f);
                EXPECT_FALSE(lanes.Overlaps(collider->WorldBounds())) << Describe(*collider) << " is in a lane";
            }
        }
    }

    City city;
};

TEST_F(CityTest, TheRunnerCanSprayEveryFireOfHisZonesAndRefill) {
    OpenAllZones();
    ExpectZonesWorkableBy(CurrentControl::Running_Player, runner);
}

TEST_F(CityTest, TheEngineCanSprayEveryFireOfItsZonesAndRefill) {
    OpenAllZones();
    BakeForEngine();
    ExpectZonesWorkableBy(CurrentControl::Car_Player, engine);
}

// The refill arrow points to the nearest hydrant of all, which must not be one behind another zone's fence.
TEST_F(CityTest, TheHydrantNearestToAFireIsCloseAndOnItsOwnPlot) {
    const auto hydrants = Hydrants(TheScene().Root());
    for (const FireSourceComponent* source : TheScene().FindAll<FireSourceComponent>()) {
        const auto distance = [source](auto* hydrant) {
            return glm::distance(hydrant->Position(), source->Position());
        };
        // Needs at least one hydrant, as the minimum of an empty range is undefined. Hydrants of
        // locked plots compete too.
        const GameZoneBoundsComponent* nearest = std::ranges::min(hydrants, {}, distance);
        EXPECT_EQ(nearest->Object().Parent(), source->AttachedFireZone->Object().Parent())
            << Describe(*source) << " is nearest to the " << Describe(*nearest);
        EXPECT_LT(distance(nearest), 14) << Describe(*source);
    }
}

TEST_F(CityTest, NothingStandsInALaneWhetherZonesAreLockedOrOpen) {
    // Both states matter: locked, the lock objects stand there; open, the scenery has its full
    // size.
    ExpectLanesClear();
    OpenAllZones();
    ExpectLanesClear();
}

// The engine cuts across pavements, and would otherwise drive through a lamp or a sign.
TEST_F(CityTest, WhatStandsOnThePavementsStopsTheBodies) {
    constexpr float flat = 0.3f;
    const SceneObject& streets = TheScene().Root().Child("Streets");
    int standing = 0;
    for (const ModelPart* part : streets.FindAllBelow<ModelPart>()) {
        const SceneObject& piece = *part->Object().Parent();
        // Skips parts that end below 0.3, such as flat paving, and pieces that do not hang
        // directly under a "Road" object.
        if (part->WorldBounds().Max().y < flat || piece.Parent()->Name != "Road") continue;
        ++standing;
        EXPECT_FALSE(piece.FindAllBelow<Collider>().empty())
            << Describe(*part) << " of " << piece.Name << " stops nothing";
    }
    // If a renamed object made the filter skip everything, the loop would pass without checking
    // anything.
    EXPECT_GT(standing, 0);
}

TEST_F(CityTest, LockedPlotsCannotBeEnteredButTheBaseCanBeWalked) {
    Navigation::Bake(TheScene().Root(), {.Area = Bounds{Vec3(0), city.Limits.Extents}});
    for (const Ref<UnlockableZoneComponent>& zone : city.UnlockOrder) {
        // The condition accepts any spot, so a single reachable one within the searched rings
        // fails the zone.
        EXPECT_FALSE(HasSpotNear(zone->Position(), 4, [](Vec3) { return true; })) << zone->Object().Name;
    }

    const BaseVolumes& base = city.Volumes;
    for (const auto& spot : {base.PlayerShop, base.Garage, base.Helpers, base.Monument, base.RewardAd}) {
        EXPECT_TRUE(CanGetTo(spot->Position())) << spot->Object().Name;
    }
    EXPECT_TRUE(base.Garage->Bounds.Contains(city.Point("EngineStart") + Axis::Up));
}

// Scenery is scaled to nothing at creation, just when these places are read.
TEST_F(CityTest, TrappedPeopleOfLockedZonesKeepTheirPlacesAndPaths) {
    const CityPlan plan = CityPlan::Load();
    const PlotPlan& plot = *plan.FindPlot("Market");
    const Vec3 origin = OnGround(plan.Grid.PlotCenter(plot.Place));
    const TrappedPersonPlan& planned = plot.FireZones.front().People.front();

    const auto& people = city.FireZones[plot.FireZones.front().Name]->Object().Get<SavedPeoplesZoneComponent>();
    // Planned places are relative to the plot's centre. Read through a parent already scaled to
    // nothing, they would all collapse onto that parent's position.
    EXPECT_TRUE(IsNear(people.FireSourcesLockedPeoples.front().StartPosition.Position, origin + planned.Position));
    EXPECT_TRUE(IsNear(people.FireSourcesLockedPeoples.front().MovePoints.back(), origin + planned.Path.back()));
}

TEST_F(CityTest, FireZonesDoNotOverlap) {
    for (const auto& [name, zone] : city.FireZones) {
        for (const auto& [otherName, other] : city.FireZones) {
            // Skips a zone paired with itself and checks each pair once: A with B, but not B with
            // A.
            if (name >= otherName) continue;
            EXPECT_FALSE(zone->AttachedGameZoneBounds->Bounds.Overlaps(other->AttachedGameZoneBounds->Bounds))
                << name << " and " << otherName;
        }
    }
}

TEST_F(CityTest, RoadsLoopAndAreLongEnoughForTheTraffic) {
    for (const auto& point : city.Ways->WayPoints) {
        // With a single neighbour, a way point would be a dead end.
        EXPECT_GE(point.NeighboringWayPoints.size(), 2U);
        for (const auto& next : point.NeighboringWayPoints)
            EXPECT_GT(glm::distance(point.Position, next->Position), 4.2f);
    }
}

}  // namespace
}  // namespace Cinder
