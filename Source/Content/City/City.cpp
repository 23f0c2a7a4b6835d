/*
 * Turns the checked plan into scene objects and gathers references to them in one City. The
 * outskirts come first, because they yield the limits from which later steps take their heights.
 * The base and then a PlotBuilder for each plot work on that same City, after which the unlock
 * order can be resolved by name. The walkable surface is baked last, when all that stands on it is
 * built.
 */
#include "Content/City/City.h"

#include "Content/City/GroundLabel.h"
#include "Content/City/Outskirts.h"
#include "Content/City/Pieces.h"
#include "Content/City/PlotBuilder.h"
#include "Content/City/Streets.h"
#include "Engine/Navigation/Navigation.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/Components/WayCreator.h"

namespace Cinder {
namespace {

constexpr float spotHeight = 2;  // below the helicopter

/// A body touches a volume with its side, so a spot answers only once the body is well on its pad.
constexpr float spotInset = 0.25f;

// `model` is captured by value, because the templates of the higher levels outlive the plan they
// were read from.
Template<> StationTemplate(const std::string& model) {
    return {model, [model](SceneObject& root) -> SceneObject& {
                AddProp(root, {.Model = model});
                return root;
            }};
}

// The pad is painted over the whole area, while the volume is smaller by the inset on each side: a
// spot 3 wide answers over 2.5.
GameZoneBoundsComponent& AddSpot(SceneObject& parent, const SpotPlan& spot, GameZoneID kind) {
    AddPad(parent, spot);
    return AddVolume(parent, spot.Label, kind, spot.Area.Grown(-spotInset).Raised(0, spotHeight));
}

// The root stands at the middle of the base's plot, so the plan's plot coordinates serve as its
// local ones. FindPlot needs no null check, as ReadBase has already refused an unknown plot.
void BuildBase(SceneObject& parent, const CityPlan& plan, City& city) {
    const BasePlan& base = plan.Base;
    SceneObject& root = parent.AddChild("FireBase", OnGround(plan.Grid.PlotCenter(plan.FindPlot(base.Plot)->Place)));

    // It comes first, so that a body put down on one of the spots within it ends up in that spot's zone.
    const Bounds grounds = CityGrid::PlotArea.Grown(CityGrid::PavementWidth).Raised(0, city.Limits.Max().y);
    city.Volumes.FireBase = AddVolume(root, "Grounds", GameZoneID::Fire_Base_Zone, grounds);
    city.Volumes.PlayerShop = AddSpot(root, base.PlayerShop, GameZoneID::Player_Improvements_Zone);
    city.Volumes.Garage = AddSpot(root, base.Garage, GameZoneID::Garage_Zone);
    city.Volumes.Helpers = AddSpot(root, base.Helpers, GameZoneID::Helpers_Zone);
    city.Volumes.Monument = AddSpot(root, base.Monument, GameZoneID::Monument_Zone);

    // Its pad comes and goes with the people.
    city.RewardPeople = root.AddChild("RewardPeople");
    city.Volumes.RewardAd = AddSpot(*city.RewardPeople, base.RewardAd, GameZoneID::Reward_Ad_Zone);
    // AddSpot put the volume under the group as well. Moved to the root, it stays when the group
    // with the pad is hidden.
    city.Volumes.RewardAd->Object().SetParent(&root);
    for (const PropPlan& person : base.RewardPeople) AddScenery(*city.RewardPeople, person);

    city.HelperStartSpots = AddMarkers(root, "HelperStartSpots", base.HelperSpots);
    city.FireBasePose = {root.ToWorld(base.StationPosition), root.Rotation()};
    city.FireBase = StationTemplate(base.StationModels.front()).Spawn({&root, city.FireBasePose.Position});
    // Element 0 is level 1 and already stands, so the first upgrade in the list is level 2.
    for (size_t level = 1; level < base.StationModels.size(); ++level) {
        city.FireBaseUpgrades.push_back(StationTemplate(base.StationModels[level]));
    }
}

/// People flee to the pavements of the plots that are never locked.
std::vector<Vec3> Refuges(const CityPlan& plan) {
    // In world coordinates. The base's plot is never locked, so its corners are among them.
    std::vector<Vec3> points;
    for (const PlotPlan& plot : plan.Plots) {
        if (plot.Unlock) continue;
        for (const Vec3& corner : PavementCorners())
            points.push_back(OnGround(plan.Grid.PlotCenter(plot.Place)) + corner);
    }
    return points;
}

}  // namespace

City BuildCity(const CitySettings& settings) {
    const CityPlan plan = CityPlan::Load();
    SceneObject& root = Scene::Current().Create("City");

    City city;
    city.Limits = BuildOutskirts(root, plan.Grid);
    BuildStreets(root, plan.Grid);
    city.Ways = BuildWays(root, plan.Grid);
    city.RunningPeopleTargets = AddMarkers(root, "Refuges", Refuges(plan));
    BuildBase(root, plan, city);

    Navigation::BakeSettings surface{.Area = plan.Grid.Town().Raised(-1, city.Limits.Max().y - 1)};
    for (const PlotPlan& plot : plan.Plots) {
        PlotBuilder builder(root, plan, plot, settings, city);
        builder.Build();
        // Copied, since the builder is gone at the end of this pass.
        surface.Excluded.insert(surface.Excluded.end(), builder.Passable().begin(), builder.Passable().end());
    }
    // Looking up a zone throws if it is not there, so this has to wait until all plots are built.
    for (const std::string& name : plan.Order) city.UnlockOrder.push_back(city.Zones[name]);

    Navigation::Bake(root, surface);
    return city;
}

}  // namespace Cinder
