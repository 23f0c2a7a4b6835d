/*
 * Holds a Detour navigation mesh cut into square tiles and answers nearest-point and path queries
 * on it. Queries first bake the tiles they are likely to touch, while BakeNext works through the
 * rest one at a time. The `baked` flags are shared by both ways, so no tile is baked twice. Paths
 * are searched on what is there, and the whole area is baked only when that does not reach the
 * goal.
 */
#include "Engine/Navigation/Internal/Surface.h"

#include <array>
#include <stdexcept>

namespace Cinder {
namespace {

constexpr int mostPolygonsInTile = 1024;
constexpr int mostSearchNodes = 8192;
constexpr int longestPath = 1024;
constexpr int mostNearPolygons = 256;

}  // namespace

// The tile count is the full width divided by the tile size, rounded down, plus one for the
// remainder: a width of 25 with tiles of 10 would give 3. The initializers build on one another,
// so `area`, `tileCount` and `baked` must stay declared in this order.
Surface::Surface(const Navigation::BakeSettings& settings, const Bounds& covered, std::span<const Solid> scenery)
    : baker(settings, covered, scenery),
      area(covered),
      tileCount(glm::ivec2(Vec2(area.Extents.x, area.Extents.z) * 2.0f / TileBaker::TileSize) + 1),
      baked(static_cast<size_t>(tileCount.x) * tileCount.y) {
    const Vec3 origin = area.Min();
    const dtNavMeshParams params{.orig = {origin.x, origin.y, origin.z},
                                 .tileWidth = TileBaker::TileSize,
                                 .tileHeight = TileBaker::TileSize,
                                 .maxTiles = tileCount.x * tileCount.y,
                                 .maxPolys = mostPolygonsInTile};
    // The mesh comes first, because the query is set up on it.
    if (dtStatusFailed(mesh.init(&params)) || dtStatusFailed(query.init(&mesh, mostSearchNodes))) {
        throw std::invalid_argument("The walkable surface is too large");
    }
}

bool Surface::BakeNext() {
    while (firstUnbaked < std::ssize(baked) && baked[firstUnbaked]) ++firstUnbaked;
    if (firstUnbaked == std::ssize(baked)) return false;
    // Tiles are numbered row by row: in a grid 4 wide, number 6 is tile (2, 1).
    BakeTile({firstUnbaked % tileCount.x, firstUnbaked / tileCount.x});
    return true;
}

void Surface::BakeBetween(Vec3 from, Vec3 to) {
    // The box around both points, widened by SnapDistance on each side: a walk from x = 0 to x =
    // 10 covers -3 to 13.
    BakeWithin({(from + to) / 2.0f, glm::abs(to - from) / 2.0f + SnapDistance});
}

void Surface::BakeWithin(const Bounds& region) {
    const auto tileAt = [this](Vec3 point) {
        // Points outside the area are moved to its border, so they count towards the outermost
        // tiles and the index stays valid.
        const Vec3 tile = (glm::clamp(point, area.Min(), area.Max()) - area.Min()) / TileBaker::TileSize;
        return glm::min(glm::ivec2(tile.x, tile.z), tileCount - 1);
    };
    const glm::ivec2 first = tileAt(region.Min());
    const glm::ivec2 last = tileAt(region.Max());
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) BakeTile({x, y});
    }
}

void Surface::BakeTile(glm::ivec2 tile) {
    // With vector<bool> this is a proxy for the stored bit, not a copy, so the assignment below
    // marks the tile in `baked`.
    auto isBaked = baked[tile.y * tileCount.x + tile.x];
    if (isBaked) return;
    isBaked = true;
    baker.Bake(tile, mesh);
}

std::optional<Surface::Spot> Surface::Nearest(Vec3 point, float maxDistance) {
    const Vec3 extents(maxDistance);
    // Without this, a spot on a tile not yet baked would be missed.
    BakeWithin({point, extents});
    std::array<dtPolyRef, mostNearPolygons> polygons{};
    int count = 0;
    query.queryPolygons(&point.x, &extents.x, &filter, polygons.data(), &count, mostNearPolygons);

    std::optional<Spot> nearest;
    for (const dtPolyRef polygon : std::span(polygons.data(), count)) {
        Spot spot{polygon};
        query.closestPointOnPoly(polygon, &point.x, &spot.Point.x, nullptr);
        const float distance = glm::distance(point, spot.Point);
        // The query searches a box, whose corners lie further off than maxDistance. Lowering the
        // limit to each accepted distance leaves the nearest spot at the end.
        if (distance > maxDistance) continue;
        maxDistance = distance;
        nearest = spot;
    }
    return nearest;
}

Navigation::Path Surface::FindPath(Vec3 from, Vec3 to) {
    const auto start = Nearest(from, SnapDistance);
    const auto goal = Nearest(to, SnapDistance);
    if (!start || !goal) return {};

    BakeBetween(from, to);
    Navigation::Path path = Trace(*start, *goal);
    // BakeNext doubles as the test for tiles left to bake. When there are none, a second search
    // would find the same path.
    if (path.ReachesGoal || !BakeNext()) return path;
    BakeWithin(area);  // The way may lead far round.
    return Trace(*start, *goal);
}

Navigation::Path Surface::Trace(const Spot& start, const Spot& goal) const {
    std::array<dtPolyRef, longestPath> polygons{};
    int count = 0;
    query.findPath(start.Polygon, goal.Polygon, &start.Point.x, &goal.Point.x, &filter, polygons.data(), &count,
                   longestPath);
    if (count == 0) return {};

    // A straight path has at most one corner per crossing between polygons, plus start and end, so
    // count + 2 is room enough. If the goal cannot be reached, Detour returns the way to the
    // polygon nearest to it, and the last polygon differs from the goal's.
    Navigation::Path path{std::vector<Vec3>(count + 2), polygons[count - 1] == goal.Polygon};
    Vec3 end = goal.Point;
    // Ends an incomplete path at the point of its last polygon that is closest to the goal,
    // instead of at a goal outside the corridor.
    query.closestPointOnPoly(polygons[count - 1], &goal.Point.x, &end.x, nullptr);
    int corners = 0;
    // Detour writes the corners as plain floats, three per corner, straight into the vector, which
    // is then cut to the number found.
    query.findStraightPath(&start.Point.x, &end.x, polygons.data(), count, &path.Corners.front().x, nullptr, nullptr,
                           &corners, count + 2);
    path.Corners.resize(corners);
    return path;
}

}  // namespace Cinder
