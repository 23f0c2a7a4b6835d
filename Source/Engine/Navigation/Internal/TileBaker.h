#pragma once

#include <DetourNavMesh.h>

#include <span>

#include "Engine/Navigation/Navigation.h"
#include "Engine/Physics/Solid.h"

namespace Cinder {

/// Works out the square tiles of a walkable surface.
class TileBaker {
public:
    static constexpr float CellSize = 0.15f;
    static constexpr int TileCells = 64;
    static constexpr float TileSize = CellSize * TileCells;

    /// Tile (0, 0) begins at the lower corner of `covered`.
    TileBaker(Navigation::BakeSettings bakeSettings, const Bounds& covered, std::span<const Solid> scenery);

    /// Adds the tile to the mesh, unless nothing in it can be walked on.
    void Bake(glm::ivec2 tile, dtNavMesh& mesh) const;

private:
    struct Block {
        Solid Box;
        Bounds Enclosure;
    };

    Navigation::BakeSettings settings;
    Bounds area;
    std::vector<Block> blocks;
};

}  // namespace Cinder
