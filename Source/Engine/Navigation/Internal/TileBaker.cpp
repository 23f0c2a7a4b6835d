/*
 * Turns scenery solids, treated as boxes, into Detour tiles by way of Recast. The constructor
 * widens the solids and keeps those that overlap the covered area. Bake then fills a heightfield
 * with the blocks near one tile, finds the floors that a walker fits on, traces them into polygons
 * and adds these to the mesh. It changes nothing in the baker, so tiles may be baked in any order.
 * A step that fails throws through Require before the mesh has gained a tile.
 */
#include "Engine/Navigation/Internal/TileBaker.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Cinder {
namespace {

constexpr float cellSize = TileBaker::CellSize;
constexpr float cellHeight = 0.05f;

// In cells.
constexpr int smallestIsland = 36;
// Regions below this, 20 by 20 cells or 3 by 3 units, are merged into a neighbour where possible,
// not dropped as islands are.
constexpr int smallestRegion = 400;
constexpr int longestEdge = 32;
constexpr float edgeTolerance = 1.1f;

// The heights within a polygon are sampled this far apart, and kept where they are this far off.
constexpr float detailSpacing = 0.6f;
constexpr float detailTolerance = 0.05f;

// Every walker stands this tall and climbs slopes up to this many degrees.
constexpr float walkerHeight = 1.6f;
constexpr float steepestSlope = 48;

/// The walker's measures in cells.
struct Walker {
    // The default radius gives 0.35 / 0.15 = 2.33, so 2 cells, and the height 1.6 / 0.05 = 32.
    // Radius counts cells across the ground, Height and Climb the finer vertical steps.
    explicit Walker(const Navigation::BakeSettings& settings)
        : Radius(RoundToEven(settings.WalkerRadius / cellSize)),
          Height(RoundToEven(walkerHeight / cellHeight)),
          Climb(RoundToEven(settings.StepHeight / cellHeight)),
          LeastUpward(std::cos(steepestSlope * DegreesToRadians)) {}

    /// How far round a tile the scenery still shapes it.
    int Border() const { return Radius + 3; }

    int Radius;
    int Height;
    int Climb;
    float LeastUpward;
};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The walkable surface could not be built");
}

/// The box round a solid, widened so that it covers the middle of every cell that the solid touches.
Solid Widened(const Solid& solid) {
    const glm::mat3 axes = glm::mat3_cast(solid.Rotation);
    Solid box{solid.Center, solid.Rotation, solid.Extents + solid.Radius};
    for (int axis = 0; axis < 3; ++axis) {
        // Half a cell's square as measured along this axis of the box. An upright box gains 0.075
        // on x and z and nothing on y; one turned 45 degrees about y gains 0.106 on both.
        box.Extents[axis] += (std::abs(axes[axis].x) + std::abs(axes[axis].z)) * cellSize / 2;
    }
    return box;
}

/// Fills the box solid. Recast's own rasteriser draws only faces, and would find a floor inside every building.
void Fill(rcContext& context, rcHeightfield& field, const Solid& box, const Bounds& enclosure, const Walker& walker) {
    const Vec3 origin(field.bmin[0], field.bmin[1], field.bmin[2]);
    const glm::ivec3 first = glm::max(glm::ivec3((enclosure.Min() - origin) / cellSize), 0);
    const glm::ivec3 last = glm::min(glm::ivec3((enclosure.Max() - origin) / cellSize), field.width - 1);
    for (int z = first.z; z <= last.z; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            // The line starts at the field's floor and points down, so what lies above has
            // negative distances: a box from 1.5 to 2 units up has Entry -2 and Exit -1.5, which
            // become top 40 and bottom 30.
            const auto column = box.Cross(origin + (Vec3(x, 0, z) + Vec3(0.5f, 0, 0.5f)) * cellSize, -Axis::Up);
            if (!column) continue;
            const int top = std::clamp(RoundToEven(-column->Entry / cellHeight), 1, RC_SPAN_MAX_HEIGHT);
            // At least one step stays between bottom and top, so that even a flat solid leaves a
            // span.
            const int bottom = std::clamp(RoundToEven(-column->Exit / cellHeight), 0, top - 1);
            const auto kind = column->Normal.y >= walker.LeastUpward ? RC_WALKABLE_AREA : RC_NULL_AREA;
            Require(rcAddSpan(&context, field, x, z, bottom, top, kind, 1));
        }
    }
}

void FindFloors(rcContext& context, rcHeightfield& field, const Walker& walker, rcCompactHeightfield& floors) {
    // Has to precede the clearance filter: it makes low obstacles walkable where one can step onto
    // them, and would otherwise restore spans just rejected for a low ceiling.
    rcFilterLowHangingWalkableObstacles(&context, walker.Climb, field);
    rcFilterWalkableLowHeightSpans(&context, walker.Height, field);
    Require(rcBuildCompactHeightfield(&context, walker.Height, walker.Climb, field, floors));
    // Draws the floors back from walls and drops by the walker's radius, so that paths can treat
    // the walker as a point.
    Require(rcErodeWalkableArea(&context, walker.Radius, floors));
    Require(rcBuildDistanceField(&context, floors));
    Require(rcBuildRegions(&context, floors, walker.Border(), smallestIsland, smallestRegion));
}

void AddTile(glm::ivec2 tile, rcPolyMesh& polygons, const rcPolyMeshDetail& detail,
             const Navigation::BakeSettings& settings, dtNavMesh& mesh) {
    std::fill_n(polygons.flags, polygons.npolys, Navigation::WalkableArea);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.walkableHeight = walkerHeight;
    params.walkableRadius = settings.WalkerRadius;
    params.walkableClimb = settings.StepHeight;
    params.tileX = tile.x;
    params.tileY = tile.y;
    params.cs = cellSize;
    params.ch = cellHeight;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // Once added, the data belongs to the mesh. If the mesh refuses it, as where a tile already
    // stands, it is still ours and must be freed before Require throws.
    const bool added = dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
    if (!added) dtFree(data);
    Require(added);
}

}  // namespace

TileBaker::TileBaker(Navigation::BakeSettings bakeSettings, const Bounds& covered, std::span<const Solid> scenery)
    : settings(std::move(bakeSettings)), area(covered) {
    for (const Solid& solid : scenery) {
        const Solid box = Widened(solid);
        const Bounds enclosure = box.Enclosure();
        const Vec3 min = glm::max(enclosure.Min(), area.Min());
        const Vec3 max = glm::min(enclosure.Max(), area.Max());
        // Only the enclosure is clipped. Fill takes its range of cells from it, so no floor arises
        // outside the area, while the box keeps its shape.
        if (enclosure.Overlaps(area)) blocks.push_back({box, Bounds::FromCorners(min, max)});
    }
}

void TileBaker::Bake(glm::ivec2 tile, dtNavMesh& mesh) const {
    const Walker walker(settings);
    const int cells = TileCells + 2 * walker.Border();
    // The border reaches into the neighbours, so that both sides of a seam see the same scenery. A
    // radius of 2 makes it 5 cells: the field is 74 wide and tile (1, 0) starts at cell 59.
    const glm::ivec2 firstCell = tile * TileCells - walker.Border();
    const Vec3 min = area.Min() + Vec3(firstCell.x, 0, firstCell.y) * cellSize;
    const Vec3 max = min + Vec3(cells, 0, cells) * cellSize + Axis::Up * (2 * area.Extents.y);

    rcContext context(false);
    rcHeightfield field;
    Require(rcCreateHeightfield(&context, field, cells, cells, &min.x, &max.x, cellSize, cellHeight));
    const Bounds region = Bounds::FromCorners(min, max);
    for (const Block& block : blocks) {
        if (block.Enclosure.Overlaps(region)) Fill(context, field, block.Box, block.Enclosure, walker);
    }

    const Owned<rcCompactHeightfield> floors(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    FindFloors(context, field, walker, *floors);
    Require(rcBuildContours(&context, *floors, edgeTolerance, longestEdge, *outlines));
    // A tile without floor is no failure, but dtCreateNavMeshData would refuse it and Require
    // would throw.
    if (outlines->nconts == 0) return;

    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    if (polygons->npolys == 0) return;
    Require(rcBuildPolyMeshDetail(&context, *polygons, *floors, detailSpacing, detailTolerance, *detail));
    AddTile(tile, *polygons, *detail, settings, mesh);
}

}  // namespace Cinder
