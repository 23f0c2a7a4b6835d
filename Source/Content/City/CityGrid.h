#pragma once

#include <optional>
#include <vector>

#include "Content/City/Rect.h"

namespace Cinder {

/// A plot by column and row from the south-west, or the junction at that plot's south-west corner.
using Cell = glm::ivec2;

/// The street grid: square plots between roads, centred on the world's origin, with the sea along its north side.
struct CityGrid {
    static constexpr float PlotWidth = 21;  ///< From pavement to pavement.
    static constexpr float PavementWidth = 1.5f;
    static constexpr float RoadWidth = 4;
    static constexpr float StreetWidth = RoadWidth + 2 * PavementWidth;
    static constexpr float Pitch = PlotWidth + StreetWidth;

    /// A plot in its own coordinates.
    static constexpr Rect PlotArea{Vec2(-PlotWidth / 2), Vec2(PlotWidth / 2)};

    /// A road between two neighbouring junctions.
    struct Road {
        Cell From;
        Cell To;  ///< East or north of `From`.
    };

    /// Where the sea comes in: a plot of the last row has no road on its north side, and ends at `Shore`.
    struct Basin {
        int Column = 0;
        float Shore = 0;  ///< In the plot's coordinates.
    };

    Cell Size;
    std::optional<Basin> Harbour;

    Vec2 Junction(Cell junction) const { return (Vec2(junction) - Vec2(Size) * 0.5f) * Pitch; }
    Vec2 PlotCenter(Cell plot) const { return Junction(plot) + Pitch / 2; }

    /// The dry part of a plot, in its own coordinates.
    Rect LandOf(Cell plot) const;

    /// Up to the outer edge of the outermost pavements.
    Rect Town() const { return Rect{Junction({0, 0}), Junction(Size)}.Grown(StreetWidth / 2); }

    /// `direction` is one step along an axis.
    bool HasRoad(Cell junction, Cell direction) const;

    std::vector<Cell> Junctions() const;
    std::vector<Road> Roads() const;
};

}  // namespace Cinder
