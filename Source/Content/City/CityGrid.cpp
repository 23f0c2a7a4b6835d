/*
 * Answers which land and roads the grid has once the harbour is cut out.
 */
#include "Content/City/CityGrid.h"

namespace Cinder {

Rect CityGrid::LandOf(Cell plot) const {
    Rect land = PlotArea;
    if (Harbour && plot == Cell(Harbour->Column, Size.y - 1)) land.Max.y = Harbour->Shore;
    return land;
}

bool CityGrid::HasRoad(Cell junction, Cell direction) const {
    const Cell from = glm::min(junction, junction + direction);
    const Cell to = glm::max(junction, junction + direction);
    if (from.x < 0 || from.y < 0 || to.x > Size.x || to.y > Size.y) return false;
    // The road missing at the harbour runs along its north side: with 4 rows and column 2, from
    // (2, 4) to (3, 4).
    return !Harbour || from != Cell(Harbour->Column, Size.y);
}

std::vector<Cell> CityGrid::Junctions() const {
    std::vector<Cell> junctions;
    for (int row = 0; row <= Size.y; ++row) {
        for (int column = 0; column <= Size.x; ++column) junctions.emplace_back(column, row);
    }
    return junctions;
}

std::vector<CityGrid::Road> CityGrid::Roads() const {
    std::vector<Road> roads;
    for (const Cell& junction : Junctions()) {
        // Looking only east and north lists each road once, with `From` as its lower end.
        for (const Cell& direction : {Cell(1, 0), Cell(0, 1)}) {
            if (HasRoad(junction, direction)) roads.push_back({junction, junction + direction});
        }
    }
    return roads;
}

}  // namespace Cinder
