/*
 * Fills a locked plot with a fence, a meadow and wild plants, and closes it with a single
 * invisible box. The plants and barriers are scenery without colliders, so that box alone keeps
 * players out. A VIP plot leaves early with just a rope. The plot must have an Unlock, and the
 * land is given in the plot's own space, like its props.
 */
#include "Content/City/LockedLot.h"

#include <algorithm>

#include "Content/City/GroundPainter.h"
#include "Content/City/Pieces.h"
#include "Content/City/Scatter.h"
#include "Engine/Rendering/Palette.h"

namespace Cinder {
namespace {

constexpr float barrierLength = 2.04f;
constexpr float fenceInset = 0.3f;

/// Still too high to step on when the lot has sunk as far as it does.
constexpr float solidHeight = 2;

constexpr float roomPerPlant = 3.6f;
constexpr const char* plants[] = {"Tuft", "Tree",       "Daisies", "Bush",    "Tuft",       "Pine", "Flowers",
                                  "Rock", "FlowerBush", "Tuft",    "Sapling", "LumberPile", "Tuft", "LimeTree",
                                  "Bush", "Daisies",    "Stump",   "Flowers", "Sapling"};

// Walks the outline from the south-west corner by way of the south-east one, and stretches the
// barriers to fill each side exactly: 10 units take 5 pieces of 2, at a scale of 0.98.
void BuildFence(SceneObject& lot, const Rect& line) {
    const Vec2 corners[] = {line.Min, {line.Max.x, line.Min.y}, line.Max, {line.Min.x, line.Max.y}};
    for (int side = 0; side < 4; ++side) {
        const Vec2 leg = corners[(side + 1) % 4] - corners[side];
        const int count = RoundToEven(glm::length(leg) / barrierLength);
        const Vec2 step = leg / static_cast<float>(count);
        for (int piece = 0; piece < count; ++piece) {
            AddScenery(lot, {.Model = "LockBarrier",
                             .Position = OnGround(corners[side] + step * (static_cast<float>(piece) + 0.5f)),
                             .Turn = -90 * static_cast<float>(side),
                             .Scale = {glm::length(step) / barrierLength, 1, 1}});
        }
    }
}

void Overgrow(SceneObject& lot, const PlotPlan& plot, const Rect& land) {
    PaintGround(
        lot.AddChild("Meadow"),
        {{.Area = land, .Fill = Palette::Get("meadow"), .Texture = PatchPlan::Pattern::Checker, .CellSize = Vec2(3)}},
        GroundLevel::Meadow);

    constexpr float clearance = 1.5f;
    const Rect area = land.Grown(-clearance);
    // Seeded by the plot's place in the grid, so that plots differ from one another.
    RandomStream random = RandomAt(Vec2(plot.Place));
    size_t planted = 0;
    // An area of 15 by 12 asks for 180 / 3.6 = 50 points.
    for (const Vec2& point : Scatter(area, RoundToEven(area.Size().x * area.Size().y / roomPerPlant), random)) {
        const auto isInTheWay = [point](const PropPlan& prop) {
            // Props marked Keep stand on the plot while it is locked, so plants leave room round
            // them.
            return prop.Keep && glm::distance(PlanOf(prop.Position), point) < clearance;
        };
        if (std::ranges::any_of(plot.Props, isInTheWay)) continue;
        // The count moves on only when something is planted, so skipped points use up no name.
        // Repeated names, such as Tuft, come up more often.
        PropPlan plant{.Model = plants[planted++ % std::size(plants)],
                       .Position = OnGround(point, GroundLevel::Meadow)};
        Vary(plant);
        AddScenery(lot, plant);
    }
}

}  // namespace

SceneObject& BuildLockedLot(SceneObject& parent, const PlotPlan& plot, const Rect& land) {
    SceneObject& lot = parent.AddChild("Lock");
    if (plot.Unlock->IsVip()) {
        AddScenery(lot, {.Model = "VelvetRope", .Position = {0, 0, land.Min.y}});
        return lot;
    }
    const Rect fence = land.Grown(-fenceInset);
    // Reaches a little beyond the fence line, so that players stop short of the barriers.
    AddBox(lot, "Solid", fence.Grown(0.1f).Raised(0, solidHeight));
    BuildFence(lot, fence);
    Overgrow(lot, plot, land);
    return lot;
}

}  // namespace Cinder
