#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Content/City/City.h"
#include "Content/City/CityGrid.h"
#include "Engine/Rendering/Models.h"
#include "Scripts/Data/CurrentControl.h"
#include "Scripts/Data/FireLevel.h"
#include "Scripts/Data/FirePlacement.h"
#include "Scripts/Data/UnlockMethod.h"

// The city as its assets describe it, read and checked; docs/city.md says what each value means. Whatever belongs to a
// plot is in that plot's coordinates.
namespace Cinder {

class AssetValue;

/// One model in its place; rows, groups and scatterings are already taken apart.
struct PropPlan {
    std::string Model;
    Vec3 Position;
    float Turn = 0;
    Vec3 Scale{1};
    ModelOptions Look;
    bool Solid = true;

    bool Keep = false;   ///< Stands while the plot is locked.
    std::string Roof;    ///< The roof part that it hides with.
    std::string Blocks;  ///< The house whose door blocker it belongs to.
    float Swing = 0;     ///< Makes it a door.

    float Shake = 0;
    std::vector<Vec3> Path;
    float Speed = 1;
    std::string Animation;
    std::string Trigger;
    std::string Effect;
};

/// A shape painted on the ground.
struct PatchPlan {
    enum class Form { Rectangle, Oval, Line };
    enum class Pattern { Plain, Checker, Tiles };

    Form Shape = Form::Rectangle;
    Rect Area;
    Color Fill{1};
    float Round = 0;

    std::vector<Vec2> Points;  ///< Of a line.
    float Width = 1;

    std::optional<Color> Rim;
    float RimWidth = 0.15f;

    Pattern Texture = Pattern::Plain;
    Vec2 CellSize{1};
    std::optional<Color> SecondFill;
};

struct SourcePlan {
    Vec3 Position;
    float Intensity = 0;
    FirePlacement Placement = FirePlacement::From_Height;
    std::string Roof;
};

struct TrappedPersonPlan {
    Vec3 Position;
    float Turn = 0;
    std::vector<int> Fires;  ///< Indices into the zone's sources.
    std::vector<Vec3> Path;
    std::string Roof;
};

struct FireZonePlan {
    std::string Name;
    int Id = 0;
    FireLevel Level = FireLevel::Level_1;
    std::vector<CurrentControl> Controls;  ///< The first is the one it is meant for.
    Bounds Volume;
    std::vector<SourcePlan> Sources;
    std::vector<TrappedPersonPlan> People;
};

struct HousePlan {
    std::string Name;
    Bounds Volume;
    std::vector<std::string> Hides;
    bool ChangesCamera = true;
    std::optional<Vec3> StairsHint;
};

struct UnlockPlan {
    int Id = 0;
    UnlockMethod Method = UnlockMethod::For_Mission;
    int Price = 0;
    float Seconds = 0;
    std::vector<Vec3> Runners;

    bool IsVip() const { return Method == UnlockMethod::Only_For_Reward_Ad; }
};

struct PlotPlan {
    std::string Name;
    Cell Place;
    std::string Label;
    std::optional<UnlockPlan> Unlock;
    std::vector<PatchPlan> Ground;
    std::vector<PropPlan> Props;
    std::vector<Bounds> Walls;
    std::vector<Vec3> Hydrants;
    std::vector<std::string> Roofs;
    std::vector<HousePlan> Houses;
    std::vector<FireZonePlan> FireZones;
    NamedList<Pose> Points;
};

/// A marked place of the base where something happens to whoever stands on it.
struct SpotPlan {
    Rect Area;
    Color Fill{1};
    std::string Label;
    std::string Sign;  ///< A flat model for its middle, if any.
};

struct BasePlan {
    std::string Plot;
    std::vector<std::string> StationModels;  ///< By level.
    Vec3 StationPosition;
    SpotPlan PlayerShop;
    SpotPlan Garage;
    SpotPlan Helpers;
    SpotPlan Monument;
    SpotPlan RewardAd;
    std::vector<PropPlan> RewardPeople;
    std::vector<Vec3> HelperSpots;
};

struct CityPlan {
    CityGrid Grid;
    BasePlan Base;
    std::vector<std::string> Order;
    std::vector<PlotPlan> Plots;

    /// Reads the plan of `Assets/City`.
    static CityPlan Load();

    /// `plots` holds the file of each plot under its name. A plan that is wrong, or that could leave a player without
    /// a fire to fight, throws AssetError.
    static CityPlan Read(const AssetValue& city, const NamedList<AssetValue>& plots);

    const PlotPlan* FindPlot(std::string_view name) const;
};

}  // namespace Cinder
