/*
 * Lays the street scenery over the city grid, and the way points that follow the same roads.
 * BuildStreets places the junctions and the roads between them, while BuildWays puts markers at
 * the same junctions and at the middle of the same roads. Both take their positions from CityGrid,
 * which keeps the graph and the visible streets in step.
 */
#include "Content/City/Streets.h"

#include "Content/City/Pieces.h"
#include "Content/City/Scatter.h"
#include "Scripts/Components/WayCreator.h"
#include "Scripts/Components/WayPointComponent.h"

// The models of Assets/Models/City/Streets.model are cut to the measures of CityGrid.
namespace Cinder {
namespace {

// The index of an arm times 90 is its turn in degrees, so another order would turn the arms away
// from their roads.
constexpr Cell compass[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};  // a quarter turn apart
constexpr int piecesPerRoad = 7;
constexpr float pieceLength = CityGrid::PlotWidth / piecesPerRoad;
constexpr float kerbside = CityGrid::RoadWidth / 2 + 0.4f;
constexpr float lampOffset = 6;

/// Like the lamps these stop the bodies, which would otherwise pass through them; the engine can still cut across a
/// pavement between them.
constexpr const char* furniture[] = {"FlowerTub", "FlowerTub", "CrossingSign", "Topiary", "LetterBox"};

/// An object whose z axis points `turn` degrees from north.
SceneObject& AddTurned(SceneObject& parent, std::string name, Vec2 position, float turn) {
    SceneObject& object = parent.AddChild(std::move(name), OnGround(position));
    object.SetLocalRotation(AngleAxis(turn, Axis::Up));
    return object;
}

void BuildRoad(SceneObject& parent, Vec2 from, Vec2 to) {
    const Vec2 middle = (from + to) * 0.5f;
    // Only two directions are told apart: a road toward greater x is turned by 90 degrees, and any
    // other is taken to run along z.
    const float turn = to.x > from.x ? 90 : 0;
    SceneObject& road = AddTurned(parent, "Road", middle, turn);
    for (int piece = 0; piece < piecesPerRoad; ++piece) {
        const bool atEnd = piece == 0 || piece == piecesPerRoad - 1;
        // Runs from -3 to 3, so the pieces lie evenly about the middle. Those before it are turned
        // round, so the crossings at the two ends point opposite ways.
        const int fromMiddle = piece - piecesPerRoad / 2;
        const float z = static_cast<float>(fromMiddle) * pieceLength;
        AddScenery(road, {.Model = atEnd ? "RoadCrossing" : "Road", .Position = {0, 0, z}, .Turn = z < 0 ? 180.0f : 0});
    }
    RandomStream random = RandomAt(middle);
    for (const float side : {-1.0f, 1.0f}) {
        AddProp(road, {.Model = "StreetLamp", .Position = {side * kerbside, 0, side * lampOffset}});
        // The negative turn undoes the road's own, so that the furniture faces the same way in the
        // world on every road.
        AddProp(road,
                {.Model = random.Pick(furniture), .Position = {side * kerbside, 0, -side * lampOffset}, .Turn = -turn});
    }
    AddScenery(road, {.Model = "Manhole", .Position = {1.1f, 0, random.Float(-lampOffset, lampOffset)}});
}

/// The model for the corner between an arm of a junction and the next arm clockwise.
const char* CornerModel(bool hasArm, bool hasNextArm) {
    if (hasArm && hasNextArm) return "CornerRound";
    if (hasArm) return "CornerKerbWest";
    return hasNextArm ? "CornerKerbSouth" : "CornerPlain";
}

void BuildJunction(SceneObject& parent, const CityGrid& grid, Cell cell) {
    SceneObject& junction = parent.AddChild("Junction", OnGround(grid.Junction(cell)));
    AddScenery(junction, {.Model = "Junction"});
    for (int arm = 0; arm < 4; ++arm) {
        const bool hasArm = grid.HasRoad(cell, compass[arm]);
        const float turn = 90 * static_cast<float>(arm);
        AddScenery(junction, {.Model = hasArm ? "JunctionArm" : "JunctionSide", .Turn = turn});
        AddScenery(junction, {.Model = CornerModel(hasArm, grid.HasRoad(cell, compass[(arm + 1) % 4])), .Turn = turn});
    }
}

}  // namespace

void BuildStreets(SceneObject& parent, const CityGrid& grid) {
    SceneObject& streets = parent.AddChild("Streets");
    for (const Cell& junction : grid.Junctions()) BuildJunction(streets, grid, junction);
    for (const auto& [from, to] : grid.Roads()) BuildRoad(streets, grid.Junction(from), grid.Junction(to));
}

WayCreator& BuildWays(SceneObject& parent, const CityGrid& grid) {
    auto& ways = parent.AddChild("Ways").Add<WayCreator>();
    // Returns the Ref by value, so the caller's copy does not depend on the list, which grows with
    // later markers.
    const auto addMarker = [&ways](Vec2 position) {
        return ways.wayPointComponents.emplace_back(
            ways.Object().AddChild("WayPoint", OnGround(position)).Add<WayPointComponent>());
    };

    // Junctions have to come first and row by row, since the index below counts on it: with a
    // Size.x of 3 a row has 4 of them, and (2, 1) is at 1 * 4 + 2 = 6.
    for (const Cell& junction : grid.Junctions()) addMarker(grid.Junction(junction));
    for (const auto& [from, to] : grid.Roads()) {
        const Ref<WayPointComponent> middle = addMarker((grid.Junction(from) + grid.Junction(to)) * 0.5f);
        for (const Cell& end : {from, to}) {
            const Ref<WayPointComponent> junction = ways.wayPointComponents[end.y * (grid.Size.x + 1) + end.x];
            // Linked both ways. Junctions are connected only through the marker in the middle of a
            // road.
            middle->NeighboringWayPointComponents.push_back(junction);
            junction->NeighboringWayPointComponents.push_back(middle);
        }
    }
    return ways;
}

std::vector<Vec3> PavementCorners() {
    // Half a pavement's width beyond the edge of a plot centred on the origin.
    constexpr float reach = (CityGrid::PlotWidth + CityGrid::PavementWidth) / 2;
    return {{-reach, 0, -reach}, {reach, 0, -reach}, {reach, 0, reach}, {-reach, 0, reach}};
}

}  // namespace Cinder
