/*
 * Surrounds the town with a floor, invisible walls, woods on three sides and a coast on the north.
 * Most of it is laid out from the town's rectangle: BandsRound cuts the ground beside it into
 * strips, Plant scatters models over a strip, and LineUp sets edge models end to end. The coast
 * also reads the grid's harbour, which cuts a basin into the last row of plots. What lies beyond
 * the walls is scenery without colliders.
 */
#include "Content/City/Outskirts.h"

#include <array>

#include "Content/City/GroundPainter.h"
#include "Content/City/Pieces.h"
#include "Content/City/Scatter.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Palette.h"

namespace Cinder {
namespace {

constexpr float horizon = 45;  // how far the land and the sea reach beyond the town
constexpr float seaLevel = -0.45f;
constexpr float boundaryHeight = 12;
constexpr float boundaryThickness = 4;
constexpr float edgePieceLength = 3.5f;  // of the fence, beach and quay models

/// Plants of a few kinds, scattered over a band round the town.
struct Belt {
    float From;
    float To;
    float Room;  ///< The ground that each has to itself.
    std::vector<const char*> Models;
};

/// Low near the road, so that nothing south of it hides the player.
const std::array belts{
    Belt{0.7f, 2.6f, 2.6f, {"Bush", "Flowers", "Tuft", "Daisies", "Rock", "Tuft", "FlowerBush"}},
    Belt{3.2f, 8, 5.5f, {"Tree", "Pine", "LimeTree", "Pine", "Tree", "Bush", "AutumnTree"}},
    Belt{8, 15, 9, {"TallPine", "Tree", "TallPine", "Pine"}},
    Belt{19, 30, 110, {"Hill"}},
};

/// The bands west, east and south of the town between two distances from it.
std::array<Rect, 3> BandsRound(const Rect& town, float from, float to) {
    const Rect inner = town.Grown(from);
    const Rect outer = town.Grown(to);
    return {Rect{{outer.Min.x, inner.Min.y}, {inner.Min.x, town.Max.y}},
            Rect{{inner.Max.x, inner.Min.y}, {outer.Max.x, town.Max.y}}, Rect{outer.Min, {outer.Max.x, inner.Min.y}}};
}

// The number of plants follows from the ground: a band of 130 by 7 with a room of 9 gets about
// 101. The seed is the band's corner, so the bands of a belt don't repeat one another.
void Plant(SceneObject& parent, const Rect& area, float room, const std::vector<const char*>& models) {
    RandomStream random = RandomAt(area.Min);
    for (const Vec2& point : Scatter(area, RoundToEven(area.Size().x * area.Size().y / room), random)) {
        PropPlan plant{.Model = random.Pick(models), .Position = OnGround(point)};
        Vary(plant);
        AddScenery(parent, plant);
    }
}

/// The models' fronts face to the right of the line.
void LineUp(SceneObject& parent, const std::vector<const char*>& models, Vec2 from, Vec2 to) {
    const Vec2 leg = to - from;
    // At least one piece, so that a short leg isn't left bare. Otherwise the pieces stretch to
    // fit: 10 units take 3 pieces of 3.33, at a scale of 0.95.
    const float count = std::max(1.0f, std::round(glm::length(leg) / edgePieceLength));
    for (size_t piece = 0; static_cast<float>(piece) < count; ++piece) {
        // Several models take turns along the line, starting with the first.
        AddScenery(parent, {.Model = models[piece % models.size()],
                            .Position = OnGround(from + leg * (static_cast<float>(piece) + 0.5f) / count),
                            .Turn = std::atan2(-leg.y, leg.x) * RadiansToDegrees,
                            .Scale = {glm::length(leg) / count / edgePieceLength, 1, 1}});
    }
}

void BuildWoods(SceneObject& parent, const Rect& town) {
    for (const Rect& band : BandsRound(town, 0, horizon)) {
        PaintGround(parent.AddChild("Meadow"), {{.Area = band, .Fill = Palette::Get("meadow")}});
    }
    for (const Belt& belt : belts) {
        for (const Rect& band : BandsRound(town, belt.From, belt.To)) Plant(parent, band, belt.Room, belt.Models);
    }
    const Rect fence = town.Grown(0.15f);
    // Runs down the west side, along the south and up the east, so that the right of the line, and
    // with it the models' fronts, is outside. The north stays open to the beach.
    const Vec2 corners[] = {{fence.Min.x, fence.Max.y}, fence.Min, {fence.Max.x, fence.Min.y}, fence.Max};
    for (size_t i = 1; i < std::size(corners); ++i) LineUp(parent, {"RailFence"}, corners[i - 1], corners[i]);
}

void BuildBeach(SceneObject& parent, float west, float east, float z) {
    LineUp(parent, {"Beach", "BeachWithParasol", "BeachWithRocks", "BeachWithPalm", "BeachWithBoat"}, {west, z},
           {east, z});
}

/// `water` reaches from the harbour's shore to the line of the beach.
void BuildBasin(SceneObject& parent, const Rect& water) {
    constexpr float moleLength = 7;
    const float mouth = water.Max.y + moleLength;
    // The three quays go round the basin with the water on their right, so that their fronts face
    // it. The two sides run on past the beach as moles.
    LineUp(parent, {"Quay"}, {water.Max.x, water.Min.y}, water.Min);
    LineUp(parent, {"Quay"}, water.Min, {water.Min.x, mouth});
    LineUp(parent, {"Quay"}, {water.Max.x, mouth}, {water.Max.x, water.Min.y});

    for (const float x : {water.Min.x, water.Max.x}) {
        // A line without width, grown to a wall 0.2 thick. It ends at the beach line, where the
        // town's boundary takes over.
        AddBox(parent, "QuayEdge", Rect{{x, water.Min.y}, {x, water.Max.y}}.Grown(0.1f).Raised(0, 1.5f));
    }
}

void BuildCoast(SceneObject& parent, const CityGrid& grid) {
    const Rect town = grid.Town();
    const Rect sea{{town.Min.x - horizon, town.Max.y}, town.Max + horizon};
    std::vector<PatchPlan> waters{{.Area = sea, .Fill = Palette::Get("sea")}};
    if (grid.Harbour) {
        // The harbour lies in the northernmost row, and its Shore is measured from the centre of
        // that plot.
        const Vec2 center = grid.PlotCenter({grid.Harbour->Column, grid.Size.y - 1});
        const Rect basin{center + Vec2(CityGrid::PlotArea.Min.x, grid.Harbour->Shore),
                         {center.x + CityGrid::PlotArea.Max.x, town.Max.y}};
        // Basin and sea share an edge but don't overlap, so PaintGround lays both at one height
        // and no step shows between them.
        waters.push_back({.Area = basin, .Fill = Palette::Get("sea")});
        BuildBasin(parent, basin);
        // The beach is split to leave the mouth of the basin open.
        BuildBeach(parent, sea.Min.x, basin.Min.x, town.Max.y);
        BuildBeach(parent, basin.Max.x, sea.Max.x, town.Max.y);
    } else {
        BuildBeach(parent, sea.Min.x, sea.Max.x, town.Max.y);
    }
    PaintGround(parent.AddChild("Sea"), std::move(waters), seaLevel);

    RandomStream random = RandomAt(sea.Min);
    // Begins 8 beyond the beach, just past the moles, which are 7 long.
    const Rect offshore{{town.Min.x - 10, town.Max.y + 8}, town.Max + Vec2(10, 22)};
    for (const Vec2& point : Scatter(offshore, 200, random)) {
        AddScenery(parent,
                   {.Model = "Ripple", .Position = OnGround(point, seaLevel), .Scale = Vec3(random.Float(0.7f, 1.4f))});
    }
    // Draws from the same stream as the ripples, so a change to their number or scale also moves
    // the boats.
    for (const Vec2& point : Scatter(offshore, 9, random)) {
        AddScenery(parent,
                   {.Model = "SailingBoat", .Position = OnGround(point, seaLevel), .Turn = random.Float(-40, 40)});
    }
}

// Four walls form a closed ring: the northern box spans the outer width and so fills the corners
// that BandsRound leaves at that end. The floor's top is at 0 and it reaches out under the walls.
void BuildBoundary(SceneObject& parent, const Rect& town) {
    const Rect outer = town.Grown(boundaryThickness);
    AddBox(parent, "Floor", outer.Raised(-2, 0));

    const Rect north{{outer.Min.x, town.Max.y}, outer.Max};
    AddBox(parent, "Boundary", north.Raised(0, boundaryHeight));
    for (const Rect& band : BandsRound(town, 0, boundaryThickness)) {
        AddBox(parent, "Boundary", band.Raised(0, boundaryHeight));
    }
}

}  // namespace

Bounds BuildOutskirts(SceneObject& parent, const CityGrid& grid) {
    SceneObject& outskirts = parent.AddChild("Outskirts");
    BuildBoundary(outskirts, grid.Town());
    BuildWoods(outskirts, grid.Town());
    BuildCoast(outskirts, grid);
    return grid.Town().Raised(0, boundaryHeight);
}

}  // namespace Cinder
