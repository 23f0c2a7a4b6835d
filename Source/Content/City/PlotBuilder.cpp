/*
 * Builds one plot under a root object at its centre, and records in the City what others must find
 * by name: houses, fire zones, points and the unlockable zone. Build fixes the order, since later
 * steps use what earlier ones made. The lock sets `zone`, which Grow and BuildFireZone consult;
 * the roofs are looked up by houses, props and fires; and the houses provide the door blockers
 * that some props go into. Positions in the plan are relative to the plot, and Shelter decides
 * whether a thing hangs on the root or on a roof part that can hide.
 */
#include "Content/City/PlotBuilder.h"

#include <algorithm>

#include "Content/City/GroundLabel.h"
#include "Content/City/GroundPainter.h"
#include "Content/City/LockedLot.h"
#include "Content/City/Pieces.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Palette.h"
#include "Scripts/Components/BuildingTrigger.h"
#include "Scripts/Components/ComingHouseComponent.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/HouseRoofComponent.h"
#include "Scripts/Components/HydrantComponent.h"
#include "Scripts/Components/PointerMotionComponent.h"
#include "Scripts/Components/SavedPeopleComponent.h"
#include "Scripts/Components/SavedPeoplesZoneComponent.h"
#include "Scripts/Components/ScenePiece.h"
#include "Scripts/Components/SkyscraperTutorialState.h"
#include "Scripts/Components/TriggersCollider.h"
#include "Scripts/Components/UnlockZoneDoorsOpenComponent.h"
#include "Scripts/Components/UnlockableZoneComponent.h"

namespace Cinder {
namespace {

constexpr float nameplateWidth = 7;
constexpr float lockIconHeight = 1.5f;
constexpr float zoneBoundsHeight = 6;

// Measured from the hydrant, which so stands near the back of its pad.
constexpr Rect hydrantPad{{-1.3f, -1.5f}, {1.3f, 0.7f}};
constexpr float hydrantReach = 0.2f;  // beyond its pad
constexpr float hydrantVolumeHeight = 2;

/// A fire higher up than this burns on a wall or a roof, and leaves no mark on the ground.
constexpr float highestScorchingFire = 1.3f;

/// The middle of the pavement south of a plot, where the camera meets it.
constexpr float frontPavement = CityGrid::PlotArea.Min.y - CityGrid::PavementWidth / 2;

// The mark hangs on the fire but lies on the ground, so the fire's height is taken off again: a
// fire at 1.0 has its mark at -0.965. A fire too high up still gets the child, just without a
// model.
void AddScorchMark(SceneObject& source) {
    const float height = source.Position().y;
    SceneObject& mark = source.AddChild("Scorch", {0, GroundLevel::Scorch - height, 0});
    if (height <= highestScorchingFire) Models::Build("Scorch", mark);
}

// Shares the building's bounds with the house's own trigger. The pointer starts out inactive.
void AddStairsHint(SceneObject& parent, const Bounds& building, Vec3 position) {
    SceneObject& volume = AddTrigger(parent, "StairsHintVolume", building).Object();
    auto& hint = volume.Add<SkyscraperTutorialState>();
    hint.stairsPointer = AddScenery(parent, {.Model = "HintMarker", .Position = position});
    hint.stairsPointer->SetActive(false);
    auto& motion = hint.stairsPointer->Add<PointerMotionComponent>();
    motion.moveSpeed = 4;
    motion.moveAmplitude = Axis::Up * 0.2f;
    hint.colliderObject = volume.AddChild("StairsGuard");  // the stairs need none
}

}  // namespace

// The root is made from `plot` and `plan`, so both must be declared before it in the class:
// members are initialised in the order of their declaration.
PlotBuilder::PlotBuilder(SceneObject& parent, const CityPlan& cityPlan, const PlotPlan& plotPlan,
                         const CitySettings& citySettings, City& built)
    : plan(cityPlan),
      plot(plotPlan),
      settings(citySettings),
      city(built),
      root(parent.AddChild(plot.Name, OnGround(plan.Grid.PlotCenter(plot.Place)))) {}

void PlotBuilder::Build() {
    // Comes first: without `zone`, Grow would do nothing and the fire zones would count as open
    // from the start.
    if (plot.Unlock) BuildLock();
    PaintGround(root.AddChild("Ground"), plot.Ground);
    if (!plot.Label.empty()) {
        const Rect nameplate = Rect::About({0, frontPavement + 0.1f}, {nameplateWidth, GroundLabelDepth});
        AddPad(root, {nameplate, Palette::Get("slate"), plot.Label});
    }

    // All that shares a roof part hides with it, whether a house or the sight of the camera hides it.
    for (const std::string& name : plot.Roofs) {
        // The roof objects stand at the plot's origin, so what Shelter puts below them keeps its
        // plot coordinates.
        SceneObject& roof = root.AddChild(name);
        roof.Add<ScenePiece>();
        roofs.Add(name, &roof.Add<HouseRoofComponent>());
    }
    for (const HousePlan& house : plot.Houses) BuildHouse(house);
    for (const PropPlan& prop : plot.Props) BuildProp(prop);
    for (const Bounds& wall : plot.Walls) AddBox(root, "Wall", wall);
    for (const Vec3& position : plot.Hydrants) {
        GameZoneBoundsComponent& volume = BuildHydrant(position);
        // The first hydrant of the base plot is the one recorded; later ones don't replace it.
        if (plot.Name == plan.Base.Plot && !city.Volumes.Hydrant) city.Volumes.Hydrant = volume;
    }
    for (const FireZonePlan& fireZone : plot.FireZones) BuildFireZone(fireZone);
    // Positions leave the plot's space here, while the rotations can stay, as the root is not
    // turned.
    for (const auto& [name, pose] : plot.Points) city.Points.Add(name, {root.ToWorld(pose.Position), pose.Rotation});
}

void PlotBuilder::BuildLock() {
    const UnlockPlan& unlock = *plot.Unlock;
    zone = &root.Add<UnlockableZoneComponent>();
    zone->ZoneID = unlock.Id;
    zone->UnlockMethod = unlock.Method;
    zone->Price = unlock.Price;
    zone->UnlockingTime = unlock.Seconds;
    // Counts from 1 along the plan's order, so the third plot there gets 3; VIP plots share 0.
    zone->_zoneFBIndex =
        unlock.IsVip() ? 0 : static_cast<int>(std::ranges::find(plan.Order, plot.Name) - plan.Order.begin()) + 1;
    zone->peopleSpawnPointsParent = AddMarkers(root, "Runners", unlock.Runners);
    // On the far edge of the pavement south of the plot.
    zone->MoveOutLockZonePoint = root.AddChild("WayOut", {0, 0, frontPavement - CityGrid::PavementWidth / 2});

    const Rect land = plan.Grid.LandOf(plot.Place);
    zone->ScalerObject = root.AddChild("Extent", OnGround(land.Center(), lockIconHeight));
    // The collider below is left at its default size and takes the land's width and depth from
    // this scale, unlike the boxes of AddBox, whose objects keep scale 1.
    zone->ScalerObject->SetLocalScale(OnGround(land.Size(), zoneBoundsHeight));
    zone->ScalerObject->Add<BoxCollider>().IsTrigger = true;

    zone->ZoneLockObjectsParent = BuildLockedLot(root, plot, land);
    passable.push_back(zone->ZoneLockObjectsParent.Get());
    city.Zones.Add(plot.Name, zone);
}

// A house is a trigger volume with components; its walls and furniture come from the plot's props.
// The roofs it hides must be among the plot's own.
void PlotBuilder::BuildHouse(const HousePlan& house) {
    BoxCollider& trigger = AddTrigger(root, house.Name, house.Volume);
    SceneObject& volume = trigger.Object();
    auto& component = volume.Add<ComingHouseComponent>();
    component.ChangeCameraView = house.ChangesCamera;
    for (const std::string& roof : house.Hides) component.RoofParts.emplace_back(roofs[roof]);

    // The volume of an upper floor lies within that of its building.
    if (house.Volume.Min().y < DirectionEpsilon) {
        volume.Add<BuildingTrigger>();
        auto& firstVisit = volume.Add<TriggersCollider>();
        firstVisit._key = "InBuilding" + house.Name;
        firstVisit.triggerCollider = trigger;
    }
    if (house.StairsHint) AddStairsHint(root, house.Volume, *house.StairsHint);

    CityHouse entry{.House = component};
    // Made only if a prop of this plot blocks the house, and inactive at first. BuildProp fills it
    // afterwards.
    if (std::ranges::count(plot.Props, house.Name, &PropPlan::Blocks) > 0) {
        entry.DoorBlocker = root.AddChild("DoorBlocker");
        entry.DoorBlocker->SetActive(false);
    }
    city.Houses.Add(house.Name, entry);
}

void PlotBuilder::BuildProp(const PropPlan& prop) {
    // A blocking prop goes with its colliders into the door blocker, so both appear and vanish
    // with it. It is not handed to Grow.
    if (!prop.Blocks.empty()) {
        AddProp(*city.Houses[prop.Blocks].DoorBlocker, prop);
        return;
    }

    // The model may hang on a roof part while its colliders hang on the root, so hiding the roof
    // leaves them in place. Without a roof, one object serves for both.
    SceneObject& scenery = AddScenery(Shelter(prop.Roof), prop);
    if (!prop.Keep) Grow(scenery);

    // A hidden floor is still walked on.
    SceneObject& solid = prop.Roof.empty() ? scenery : AddAnchor(root, prop);
    // The separate anchor is not below the scenery, so it must be handed to the zone as well.
    if (&solid != &scenery && !prop.Keep) Grow(solid);
    AddColliders(solid, prop);

    if (prop.Swing == 0) return;
    auto* doors = root.Find<UnlockZoneDoorsOpenComponent>();
    // One component on the root gathers all the doors of the plot.
    if (doors == nullptr) doors = &root.Add<UnlockZoneDoorsOpenComponent>();
    doors->DoorsData.push_back({scenery, prop.Swing});
    // The object that carries the colliders, not the one with the model.
    passable.push_back(&solid);
}

// The pad hangs on the hydrant and so follows its scaling; the volume hangs on the root and does
// not.
GameZoneBoundsComponent& PlotBuilder::BuildHydrant(Vec3 position) {
    SceneObject& object = AddProp(root, {.Model = "Hydrant", .Position = position});
    Grow(object);
    AddPad(object, {hydrantPad, Palette::Get("water"), "WATER"});

    auto& hydrant = object.Add<HydrantComponent>();
    hydrant.IdleEffect = object.AddChild("Idle").Add<ParticleEffect>("HydrantIdle");
    hydrant.ActiveEffect = object.AddChild("Gush").Add<ParticleEffect>("HydrantActive");

    // Moves the pad's outline from the hydrant's space to the plot's. With the reach added it is 3
    // wide and 2.6 deep.
    const Rect reach = hydrantPad.Grown(hydrantReach).Moved(PlanOf(position));
    auto& volume = AddVolume(root, "HydrantVolume", GameZoneID::Water_Stock_Increase_Zone,
                             reach.Raised(position.y, position.y + hydrantVolumeHeight));
    volume.optionalArgs.emplace_back(&hydrant);
    return volume;
}

void PlotBuilder::BuildFireZone(const FireZonePlan& fireZone) {
    auto& volume = AddVolume(root, fireZone.Name + "Volume", GameZoneID::Fire_Extinguishing_Zone, fireZone.Volume);
    // Stands where the volume's object does, in the middle of its floor.
    SceneObject& object = root.AddChild(fireZone.Name, volume.Object().LocalPosition());
    auto& component = object.Add<FireZone>();
    component.fireSourcesData = settings.FireLevels;
    component.FiresLevel = fireZone.Level;
    component.ZoneUniqueID = fireZone.Id;
    // Needs at least one control: the first becomes the target, the others are additional.
    component.TargetPlayerControl = fireZone.Controls.front();
    component.AdditionalControls.assign(fireZone.Controls.begin() + 1, fireZone.Controls.end());
    // The circle through the corners of the volume's ground plan: 8 by 6 has half sizes 4 and 3,
    // and so a radius of 5.
    component.ZoneRadius = glm::length(PlanOf(fireZone.Volume.Extents));
    component.AttachedGameZoneBounds = volume;
    volume.optionalArgs.emplace_back(&component);

    std::vector<Ref<FireSourceComponent>> sources;
    for (const SourcePlan& source : fireZone.Sources) {
        // The plan gives fires in the plot's space, so the zone's own position is taken off.
        auto& fire = object.AddChild("Fire", source.Position - object.LocalPosition()).Add<FireSourceComponent>();
        fire.Intensity = source.Intensity;
        fire.FirePlacement = source.Placement;
        if (!source.Roof.empty()) fire.AttachedHouseRoofComponent = roofs[source.Roof];
        AddScorchMark(fire.Object());
        // Kept in the order of the plan, because a trapped person names fires by their index in
        // it. So the fires must be built before the people.
        sources.emplace_back(fire);
    }

    if (!fireZone.People.empty()) {
        auto& people = object.Add<SavedPeoplesZoneComponent>();
        people.AttachedFireZone = component;
        size_t index = static_cast<size_t>(std::abs(fireZone.Id));  // so that each zone begins with another face
        for (const TrappedPersonPlan& person : fireZone.People) {
            auto& trapped = people.FireSourcesLockedPeoples.emplace_back(BuildTrappedPerson(person, index++));
            for (const int fire : person.Fires) trapped.AttachedFireSources.push_back(sources[fire]);
        }
    }

    // Also attached to the plot's lock, or to the start zones if the plot has none.
    city.FireZones.Add(fireZone.Name, component);
    (zone != nullptr ? zone->AttachedFireZones : city.StartZones).emplace_back(component);
}

FireSourcesLockedPeople PlotBuilder::BuildTrappedPerson(const TrappedPersonPlan& person, size_t index) {
    // The person hides with the roof and scales with the plot, while the escape markers hang on
    // the root and do neither.
    SceneObject& place = Shelter(person.Roof).AddChild("TrappedPerson", person.Position);
    Grow(place);
    // The index wraps round the recipes: with 5 of them, zone 7 starts at 2 and goes on with 3, 4
    // and 0. The max keeps an empty list from dividing by zero, so that at() reports it instead.
    const auto& recipe = settings.TrappedPeople.at(index % std::max<size_t>(settings.TrappedPeople.size(), 1));
    return {.SavedPeopleComponent = recipe.Spawn({.Parent = &place, .Rotation = AngleAxis(person.Turn, Axis::Up)}),
            .MovePointsObjectsParent = AddMarkers(root, "Escape", person.Path)};
}

// Hands an object to the plot's lock for scaling. On a plot without a lock it does nothing.
void PlotBuilder::Grow(SceneObject& scenery) {
    if (zone != nullptr) zone->TargetScalingZones.emplace_back(scenery);
}

SceneObject& PlotBuilder::Shelter(const std::string& roof) const {
    return roof.empty() ? root : roofs[roof]->Object();
}

}  // namespace Cinder
