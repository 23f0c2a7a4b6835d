#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <unordered_map>

#include "Content/City/CityPlan.h"
#include "Content/City/OpenCityTest.h"
#include "Content/GameDesign.h"
#include "Engine/Core/Asset.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/ModelPart.h"
#include "Engine/Rendering/Models.h"
#include "Scripts/Components/ComingHouseComponent.h"
#include "Scripts/Components/ScenePiece.h"
#include "Scripts/Data/CameraFollowProperties.h"
#include "Scripts/Systems/Game/Camera/SightHiding.h"
#include "Scripts/Systems/Game/Camera/SightLines.h"

namespace Cinder {
namespace {

/// Bodies are put down this far apart: the runner over the walkable surface of the plots and their pavements, the
/// engine along the roads.
constexpr float spacing = 0.5f;

/// Floors are looked for up to this height, with samples of the surface that leave no gap between them.
constexpr float highestFloor = 12;
constexpr float floorStep = 0.5f;
constexpr float floorReach = 0.3f;
constexpr float overTheSpot = 0.05f;  // a floor found further to the side is that of the next column
constexpr float sameFloor = 0.25f;
constexpr float highestStep = 1;  // between the floors of neighbouring columns that a walk joins

/// How many of a body's sight points must show: all but a few, which thin things may stay before.
constexpr int allPoints = static_cast<int>(SightLines::Count);
constexpr int leastSeen = 12;

/// A line that grazes the edge of a triangle passes it or not by rounding. To cover a point, a line must pass clearly
/// through a triangle; to stand before it, barely.
constexpr float clearly = -1e-4f;
constexpr float barely = 1e-4f;

/// The scenery is listed in squares of the ground plan this wide, to find what stands near a body's lines.
constexpr float listSquare = 2;

/// The engine drives in either lane, facing the way of its traffic, and down the middle.
constexpr std::array<float, 3> lanes{-CityGrid::RoadWidth / 4, 0, CityGrid::RoadWidth / 4};

/// How many of the faulty spots of one kind a report lists.
constexpr size_t listedSpots = 8;

/// A triangle of the drawn scenery, in the world.
struct Triangle {
    Vec3 Corner;
    Vec3 Edge1;
    Vec3 Edge2;

    /// Whether it lies on the segment from `from` to `from + along`, seen from either side, once both are grown at
    /// their edges and ends by `slack`, a share of their size.
    bool Crosses(Vec3 from, Vec3 along, float slack) const {
        const Vec3 p = glm::cross(along, Edge2);
        const float determinant = glm::dot(Edge1, p);
        if (std::abs(determinant) < 1e-9f) return false;
        const Vec3 offset = from - Corner;
        const float u = glm::dot(offset, p) / determinant;
        if (u < -slack || u > 1 + slack) return false;
        const Vec3 q = glm::cross(offset, Edge1);
        const float v = glm::dot(along, q) / determinant;
        if (v < -slack || u + v > 1 + slack) return false;
        const float t = glm::dot(Edge2, q) / determinant;
        return t > -slack && t < 1 + slack;
    }
};

/// A drawn part of the scenery as the open city stands, with its triangles in the world.
struct SceneryPart {
    const ModelPart* Part = nullptr;
    const ScenePiece* Piece = nullptr;  // null for one outside any piece
    Bounds Volume;
    uint32_t First = 0;  // of its triangles
    uint32_t End = 0;
};

/// Where a body is put down.
struct Spot {
    Vec3 Feet;
    float Turn = 0;
    ComingHouseComponent* House = nullptr;  // whose roof parts are hidden, and whose camera follows him, if it has one
};

/// What is wrong at a spot.
struct Fault {
    Spot Where;
    int Seen = 0;        // of the sight points, by the test's own lines
    int SeenByStep = 0;  // by the step's count
    std::set<std::string> InTheWay;
    std::set<std::string> HiddenForNothing;
};

/// Where the camera stands, once it has caught up, from a body that it follows under the preset.
Vec3 CameraOffset(std::string_view preset) {
    CameraFollowProperties properties;
    GameDesign{.Camera = Assets::Load("Design/Camera.json")}.ReadCameraPreset(preset, properties);
    return properties.RelativeOffcet();
}

/// The body on every spot of the open city where it can be, under the camera that has caught up with it there: the
/// runner wherever he can walk to from the start but on the roadways, the engine along the roads. After one step of
/// hiding by sight, from nothing hidden, most of the body's sight points show, and nothing is hidden that stands
/// before none of them. The test casts the lines against the drawn scenery itself, rather than trust the step's count.
///
/// A runner who touches a house's volume is in it: under the house's camera, with the roof parts of the smallest such
/// house hidden, as the game hides those of the house entered last.
class BodyInSightTest : public OpenCityTest {
protected:
    BodyInSightTest() : plan(CityPlan::Load()), houseCamera(CameraOffset("House")) {
        const AssetValue runner = Assets::Load("Design/Bodies.json")["runner"];
        runnerRadius = runner["radius"].As<float>();
        runnerHeight = runner["height"].As<float>();
        ListScenery();
    }

    /// Where the runner can walk to from the start, off the roadways.
    std::vector<Spot> WalkableSpots() const {
        const Floors floors = FloorsOfTown();
        const std::vector<char> reached = Reachable(floors);
        std::vector<Rect> roadways;
        for (const auto& [from, to] : plan.Grid.Roads()) {
            roadways.push_back(
                Rect::Between(plan.Grid.Junction(from), plan.Grid.Junction(to)).Grown(CityGrid::RoadWidth / 2));
        }
        std::vector<Spot> spots;
        for (size_t floor = 0; floor < floors.Spots.size(); ++floor) {
            const Vec3 feet = floors.Spots[floor];
            const auto onRoad = [&](const Rect& road) { return road.Contains(PlanOf(feet)); };
            if (reached[floor] && !std::ranges::any_of(roadways, onRoad))
                spots.push_back({.Feet = feet, .House = HouseAround(feet)});
        }
        return spots;
    }

    /// Along each lane of every road, from junction to junction.
    std::vector<Spot> RoadSpots() const {
        std::vector<Spot> spots;
        for (const auto& [from, to] : plan.Grid.Roads()) {
            const Vec2 start = plan.Grid.Junction(from);
            const Vec2 end = plan.Grid.Junction(to);
            const Vec2 ahead = Normalized(end - start);
            const Vec2 right{ahead.y, -ahead.x};
            for (const float lane : lanes) {
                const Vec2 heading = lane < 0 ? -ahead : ahead;
                const float turn = glm::degrees(std::atan2(heading.x, heading.y));
                for (float along = 0; along <= glm::distance(start, end); along += spacing)
                    spots.push_back({.Feet = OnGround(start + ahead * along + right * lane), .Turn = turn});
            }
        }
        return spots;
    }

    /// Puts the body on each spot in turn, by `place`, and notes what is wrong there.
    std::vector<Fault> Judge(const std::function<const SceneObject&(const Spot&)>& place, std::vector<Spot> spots) {
        std::ranges::stable_sort(spots, {},
                                 [](const Spot& spot) { return spot.House ? spot.House->Object().Name : ""; });
        std::vector<Fault> faults;
        ComingHouseComponent* entered = nullptr;
        for (const Spot& spot : spots) {
            if (spot.House != entered) {
                if (entered != nullptr) entered->SetRoofActive(true);
                entered = spot.House;
                if (entered != nullptr) entered->SetRoofActive(false);
            }
            const bool houseView = spot.House != nullptr && spot.House->ChangeCameraView;
            const Vec3 eye = houseView ? spot.Feet + houseCamera : SettledEye(spot.Feet);
            if (std::optional<Fault> fault = JudgeAt(place(spot), eye)) {
                fault->Where = spot;
                faults.push_back(std::move(*fault));
            }
        }
        if (entered != nullptr) entered->SetRoofActive(true);
        return faults;
    }

    /// The faults by plot, and in a plot by what is wrong, with the spots in the plot's coordinates as
    /// `cindertown-city PLOT --at` takes them.
    std::string Report(const std::vector<Fault>& faults, size_t spotCount) const {
        struct Kind {
            std::vector<std::string> Spots;
            int LeastSeen = allPoints;
            int LeastSeenByStep = allPoints;
        };
        std::map<std::string, std::map<std::string, Kind>> byPlot;
        for (const Fault& fault : faults) {
            const PlotPlan& plot = NearestPlot(fault.Where.Feet);
            std::string what = fault.Where.House != nullptr ? "in " + fault.Where.House->Object().Name + ": " : "";
            if (!fault.InTheWay.empty()) what += fmt::format("in the way {}", fmt::join(fault.InTheWay, ", "));
            if (!fault.HiddenForNothing.empty()) {
                what += fmt::format("{}hidden though before none of the points {}", fault.InTheWay.empty() ? "" : "; ",
                                    fmt::join(fault.HiddenForNothing, ", "));
            }
            Kind& kind = byPlot[plot.Name][what];
            const Vec2 at = PlanOf(fault.Where.Feet) - plan.Grid.PlotCenter(plot.Place);
            kind.Spots.push_back(fault.Where.Feet.y > sameFloor
                                     ? fmt::format("{:.2f},{:.2f},{:.2f}", at.x, fault.Where.Feet.y, at.y)
                                     : fmt::format("{:.2f},{:.2f}", at.x, at.y));
            kind.LeastSeen = std::min(kind.LeastSeen, fault.Seen);
            kind.LeastSeenByStep = std::min(kind.LeastSeenByStep, fault.SeenByStep);
        }
        std::string report = fmt::format("{} of {} spots are wrong\n", faults.size(), spotCount);
        for (const auto& [plot, kinds] : byPlot) {
            report += plot + ":\n";
            for (const auto& [what, kind] : kinds) {
                const auto listed = std::span(kind.Spots).first(std::min(kind.Spots.size(), listedSpots));
                report +=
                    fmt::format("  {}\n    {} spots, as few as {} of {} points seen ({} by the step's count): {}{}\n",
                                what, kind.Spots.size(), kind.LeastSeen, allPoints, kind.LeastSeenByStep,
                                fmt::join(listed, " "), listed.size() < kind.Spots.size() ? " ..." : "");
            }
        }
        return report;
    }

private:
    /// The spots of the walkable surface over a grid of the town, column by column, with the floors of a column in
    /// the order of their height.
    struct Floors {
        glm::ivec2 Columns{0};
        std::vector<Vec3> Spots;
        std::vector<int> FirstOf;  // for each column and one past the last
        std::vector<int> ColumnOf;
    };

    Floors FloorsOfTown() const {
        const Rect town = plan.Grid.Town();
        Floors floors{.Columns = glm::ivec2(town.Size() / spacing)};
        floors.FirstOf.push_back(0);
        for (int row = 0; row < floors.Columns.y; ++row) {
            for (int column = 0; column < floors.Columns.x; ++column) {
                const Vec2 middle = town.Min + (Vec2(column, row) + 0.5f) * spacing;
                const auto first = floors.Spots.end() - floors.Spots.begin();
                for (float y = floorReach; y < highestFloor; y += floorStep) {
                    const auto ground = Navigation::Sample(OnGround(middle, y), floorReach);
                    if (!ground || glm::distance(PlanOf(*ground), middle) > overTheSpot) continue;
                    const auto known = [&](Vec3 floor) { return std::abs(floor.y - ground->y) < sameFloor; };
                    if (std::none_of(floors.Spots.begin() + first, floors.Spots.end(), known)) {
                        floors.Spots.push_back(*ground);
                        floors.ColumnOf.push_back(row * floors.Columns.x + column);
                    }
                }
                floors.FirstOf.push_back(static_cast<int>(floors.Spots.size()));
            }
        }
        return floors;
    }

    /// Which of the floors a walk from the start reaches. It spreads from each one reached to those of the columns
    /// round it, which are near enough for the search of a path between them to be short.
    std::vector<char> Reachable(const Floors& floors) const {
        std::vector<char> reached(floors.Spots.size());
        if (floors.Spots.empty()) return reached;
        const Vec3 start = city.Point("PlayerStart");
        const auto nearest =
            std::ranges::min_element(floors.Spots, {}, [&](Vec3 spot) { return glm::distance(spot, start); });
        std::deque<int> walk{static_cast<int>(nearest - floors.Spots.begin())};
        reached[walk.front()] = true;
        while (!walk.empty()) {
            const int from = walk.front();
            walk.pop_front();
            const glm::ivec2 at{floors.ColumnOf[from] % floors.Columns.x, floors.ColumnOf[from] / floors.Columns.x};
            for (int dz = -1; dz <= 1; ++dz) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const glm::ivec2 next = at + glm::ivec2(dx, dz);
                    if (glm::any(glm::lessThan(next, glm::ivec2(0))) ||
                        glm::any(glm::greaterThanEqual(next, floors.Columns)))
                        continue;
                    const int column = next.y * floors.Columns.x + next.x;
                    for (int spot = floors.FirstOf[column]; spot < floors.FirstOf[column + 1]; ++spot) {
                        if (reached[spot] || std::abs(floors.Spots[spot].y - floors.Spots[from].y) > highestStep)
                            continue;
                        if (!Navigation::FindPath(floors.Spots[spot], floors.Spots[from]).ReachesGoal) continue;
                        reached[spot] = true;
                        walk.push_back(spot);
                    }
                }
            }
        }
        return reached;
    }

    /// The smallest house whose volume the runner's collider touches at `feet`.
    ComingHouseComponent* HouseAround(Vec3 feet) const {
        const Bounds body{feet + Vec3(0, runnerHeight / 2, 0), Vec3(runnerRadius, runnerHeight / 2, runnerRadius)};
        ComingHouseComponent* smallest = nullptr;
        float smallestSize = 0;
        for (const auto& [name, house] : city.Houses) {
            const Bounds volume = house.House->Object().Get<BoxCollider>().WorldBounds();
            const float size = volume.Extents.x * volume.Extents.y * volume.Extents.z;
            if (!volume.Overlaps(body) || (smallest != nullptr && size >= smallestSize)) continue;
            smallest = house.House.Get();
            smallestSize = size;
        }
        return smallest;
    }

    const PlotPlan& NearestPlot(Vec3 point) const {
        return *std::ranges::min_element(plan.Plots, {}, [&](const PlotPlan& plot) {
            const Vec2 offset = glm::abs(PlanOf(point) - plan.Grid.PlotCenter(plot.Place));
            return std::max(offset.x, offset.y);
        });
    }

    /// One step of a fresh hiding for the body, seen from `eye`, and what is wrong then.
    std::optional<Fault> JudgeAt(const SceneObject& body, Vec3 eye) {
        SightHiding sightHiding;
        sightHiding.Step(eye, &body, 0);
        const SightLines::Points points = SightLines::PointsOn(SightLines::OfBody(body), body.Position(), eye);
        const std::vector<const SceneryPart*> near = Near(SightLines::Fan(eye, points));

        SightLines::Mask covered = 0;
        for (const SceneryPart* part : near) {
            if (!part->Part->IsDrawn()) continue;
            for (size_t i = 0; i < points.size(); ++i) {
                const auto bit = SightLines::Mask(1u << i);
                if ((covered & bit) == 0 && Blocks(*part, eye, points[i], clearly)) covered |= bit;
            }
        }
        std::vector<const ScenePiece*> forNothing;
        for (const ScenePiece* piece : sightHiding.Hidden()) {
            const auto standsBefore = [&](size_t index) {
                const SceneryPart& part = scenery[index];
                return part.Part->IsLive() &&
                       std::ranges::any_of(points, [&](Vec3 point) { return Blocks(part, eye, point, barely); });
            };
            const auto parts = partsOf.find(piece);
            if (parts == partsOf.end() || !std::ranges::any_of(parts->second, standsBefore))
                forNothing.push_back(piece);
        }

        const int seen = allPoints - SightLines::CountOf(covered);
        const int seenByStep = allPoints - SightLines::CountOf(sightHiding.StillCovered());
        std::optional<Fault> fault;
        if (seen < leastSeen || seenByStep < leastSeen || !forNothing.empty()) {
            fault = Fault{.Seen = seen, .SeenByStep = seenByStep};
            for (const SceneryPart* part : near) {
                const auto covers = [&](Vec3 point) { return Blocks(*part, eye, point, clearly); };
                if (!part->Part->IsDrawn() || !std::ranges::any_of(points, covers)) continue;
                fault->InTheWay.insert(PathOf(part->Piece != nullptr ? part->Piece->Object() : part->Part->Object()));
            }
            for (const ScenePiece* piece : forNothing) fault->HiddenForNothing.insert(PathOf(piece->Object()));
        }
        sightHiding.ShowAll();
        return fault;
    }

    /// Every drawn part of the scenery with its triangles in the world, listed under the squares of the ground plan
    /// that it reaches over.
    void ListScenery() {
        for (const ModelPart* part : TheScene().FindAll<ModelPart>()) {
            if (!part->IsDrawn() || !SightLines::IsScenery(part->Object())) continue;
            SceneryPart& entry = scenery.emplace_back();
            entry.Part = part;
            entry.Piece = SightLines::PieceOf(*part);
            entry.Volume = part->WorldBounds();
            entry.First = static_cast<uint32_t>(triangles.size());
            const Mat4 toWorld = part->Object().WorldMatrix();
            const Geometry& geometry = part->Mesh()->Geometry();
            const auto corner = [&](size_t index) {
                return Vec3(toWorld * Vec4(geometry.Vertices[geometry.Indices[index]].Position, 1));
            };
            for (size_t i = 0; i + 2 < geometry.Indices.size(); i += 3) {
                const Vec3 a = corner(i);
                triangles.push_back({a, corner(i + 1) - a, corner(i + 2) - a});
            }
            entry.End = static_cast<uint32_t>(triangles.size());
            if (entry.Piece != nullptr) partsOf[entry.Piece].push_back(scenery.size() - 1);
        }

        listArea = plan.Grid.Town().Grown(listSquare);
        squares = glm::ivec2(glm::ceil(listArea.Size() / listSquare));
        listed.resize(static_cast<size_t>(squares.x) * squares.y);
        for (size_t index = 0; index < scenery.size(); ++index) {
            const glm::ivec2 low = SquareOf(PlanOf(scenery[index].Volume.Min()));
            const glm::ivec2 high = SquareOf(PlanOf(scenery[index].Volume.Max()));
            for (int z = low.y; z <= high.y; ++z) {
                for (int x = low.x; x <= high.x; ++x) listed[z * squares.x + x].push_back(static_cast<uint32_t>(index));
            }
        }
        stamps.resize(scenery.size());
    }

    glm::ivec2 SquareOf(Vec2 point) const {
        return glm::clamp(glm::ivec2(glm::floor((point - listArea.Min) / listSquare)), glm::ivec2(0), squares - 1);
    }

    /// The parts whose volumes overlap the box.
    std::vector<const SceneryPart*> Near(const Bounds& box) {
        ++stamp;
        std::vector<const SceneryPart*> near;
        const glm::ivec2 low = SquareOf(PlanOf(box.Min()));
        const glm::ivec2 high = SquareOf(PlanOf(box.Max()));
        for (int z = low.y; z <= high.y; ++z) {
            for (int x = low.x; x <= high.x; ++x) {
                for (const uint32_t index : listed[z * squares.x + x]) {
                    if (std::exchange(stamps[index], stamp) != stamp && scenery[index].Volume.Overlaps(box))
                        near.push_back(&scenery[index]);
                }
            }
        }
        return near;
    }

    bool Blocks(const SceneryPart& part, Vec3 eye, Vec3 point, float slack) const {
        if (!SightLines::Crosses(part.Volume, eye, point)) return false;
        const Vec3 along = point - eye;
        return std::any_of(triangles.begin() + part.First, triangles.begin() + part.End,
                           [&](const Triangle& triangle) { return triangle.Crosses(eye, along, slack); });
    }

    CityPlan plan;
    Vec3 houseCamera;
    float runnerRadius = 0;
    float runnerHeight = 0;

    std::vector<SceneryPart> scenery;
    std::vector<Triangle> triangles;
    std::unordered_map<const ScenePiece*, std::vector<size_t>> partsOf;  // indices into scenery
    Rect listArea;
    glm::ivec2 squares{0};
    std::vector<std::vector<uint32_t>> listed;  // for each square, indices into scenery
    std::vector<uint32_t> stamps;               // of the last search that found each part
    uint32_t stamp = 0;
};

TEST_F(BodyInSightTest, TheRunnerShowsWhereverHeWalks) {
    const std::vector<Spot> spots = WalkableSpots();
    ASSERT_GT(spots.size(), 20'000u) << "the walkable surface is not where it should be";
    const auto runner = [this](const Spot& spot) -> const SceneObject& { return RunnerAt(spot.Feet); };
    const std::vector<Fault> faults = Judge(runner, spots);
    EXPECT_TRUE(faults.empty()) << Report(faults, spots.size());
}

TEST_F(BodyInSightTest, TheEngineShowsAlongEveryRoad) {
    SceneObject& engine = TheScene().Create("Engine");
    TheScene().Build([&] { Models::Build("FireEngine1", engine); });
    const auto drive = [&engine](const Spot& spot) -> const SceneObject& {
        engine.SetWorldPose({spot.Feet, AngleAxis(spot.Turn, Axis::Up)});
        return engine;
    };
    const std::vector<Spot> spots = RoadSpots();
    const std::vector<Fault> faults = Judge(drive, spots);
    EXPECT_TRUE(faults.empty()) << Report(faults, spots.size());
}

}  // namespace
}  // namespace Cinder
