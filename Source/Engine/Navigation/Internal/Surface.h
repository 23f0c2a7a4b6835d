#pragma once

#include <DetourNavMeshQuery.h>

#include <optional>
#include <vector>

#include "Engine/Navigation/Internal/TileBaker.h"

namespace Cinder {

/// A walkable surface whose tiles are baked as they are needed.
class Surface {
public:
    struct Spot {
        dtPolyRef Polygon = 0;
        Vec3 Point;
    };

    /// How far from the surface the end of a walk may lie.
    static constexpr float SnapDistance = 3;

    Surface(const Navigation::BakeSettings& settings, const Bounds& covered, std::span<const Solid> scenery);

    dtNavMesh& Mesh() { return mesh; }

    /// Bakes one more tile; false when there was none left.
    bool BakeNext();

    /// Bakes the tiles that a walk between the two points is likely to cross.
    void BakeBetween(Vec3 from, Vec3 to);

    std::optional<Spot> Nearest(Vec3 point, float maxDistance);
    Navigation::Path FindPath(Vec3 from, Vec3 to);

private:
    void BakeWithin(const Bounds& region);
    void BakeTile(glm::ivec2 tile);
    Navigation::Path Trace(const Spot& start, const Spot& goal) const;

    TileBaker baker;
    Bounds area;
    glm::ivec2 tileCount;
    std::vector<bool> baked;
    int firstUnbaked = 0;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

}  // namespace Cinder
