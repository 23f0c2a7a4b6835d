#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

#include "Content/City/City.h"
#include "Content/City/OpenCityTest.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/ModelPart.h"
#include "Engine/Rendering/Models.h"
#include "Scripts/Components/ComingHouseComponent.h"
#include "Scripts/Components/HouseRoofComponent.h"
#include "TestPlayer/SightLines.h"

namespace Cinder {
namespace {

/// A volume that keeps the street camera exists only to hide parts that stand between the camera and a body inside
/// it; these tests hold every such volume of the shipped city to that, over a grid of the spots where a body can stand.
/// A part stands before the body when it has a drawn triangle on a line from the settled camera to one of the body's
/// sight points, the lines by which the test player judges a body hidden.
constexpr float gridStep = 0.25f;
constexpr float edgeSlack = 0.5f;  // a body near the edge is already inside where its collider touches
constexpr float shareOfSpotsForAPart = 1.0f / 3;
constexpr float sameFloor = 0.25f;  // spots nearer in height than this stand on one floor
constexpr float nestingSlack = 0.05f;
constexpr float leastOverlap = 0.1f;

struct Spot {
    Vec3 Feet;
    bool Inner = false;  // more than edgeSlack inside the volume's sides
};

/// A house volume of the street camera, with its parts.
struct StreetHouse {
    std::string Name;
    const SceneObject* Plot = nullptr;
    Bounds Volume;
    std::vector<const HouseRoofComponent*> Roofs;
};

class StreetHouseSightTest : public OpenCityTest {
protected:
    StreetHouseSightTest() {
        SceneObject& figure = TheScene().Create("Figure");
        TheScene().Build([&] { Models::Build("Firefighter1", figure); });
        RunFrames(2);
        const Bounds drawn = SightLines::OfBody(figure);
        bodyAboutFeet = {drawn.Center - figure.Position(), drawn.Extents};
        figure.Destroy();

        for (const auto& [name, house] : city.Houses) {
            if (house.House->ChangeCameraView) continue;
            StreetHouse& entry = houses.emplace_back();
            entry.Name = name;
            entry.Plot = house.House->Object().Parent();
            entry.Volume = house.House->Object().Get<BoxCollider>().WorldBounds();
            for (const Ref<HouseRoofComponent>& roof : house.House->RoofParts) entry.Roofs.push_back(roof.Get());
        }
    }

    /// Where a body can get to and stand with its middle over the volume and its feet below the volume's top: the tops
    /// of props that nobody can climb are left out.
    std::vector<Spot> SpotsOf(const Bounds& volume) const {
        std::vector<Spot> spots;
        const Vec3 low = volume.Min();
        const Vec3 high = volume.Max();
        for (float x = low.x + gridStep / 2; x < high.x; x += gridStep) {
            for (float z = low.z + gridStep / 2; z < high.z; z += gridStep) {
                const bool inner =
                    x - low.x > edgeSlack && high.x - x > edgeSlack && z - low.z > edgeSlack && high.z - z > edgeSlack;
                std::vector<float> floors;
                for (float y = low.y + 0.3f; y < high.y; y += 0.5f) {
                    const auto ground = Navigation::Sample({x, y, z}, 0.4f);
                    if (!ground || glm::length(Vec2(ground->x - x, ground->z - z)) > 0.05f || ground->y > high.y)
                        continue;
                    if (std::ranges::any_of(floors,
                                            [&](float floor) { return std::abs(floor - ground->y) < sameFloor; }))
                        continue;
                    floors.push_back(ground->y);
                    if (Navigation::FindPath(city.Point("PlayerStart"), *ground).ReachesGoal)
                        spots.push_back({*ground, inner});
                }
            }
        }
        return spots;
    }

    /// Whether each of the four spots beside `feet` on the grid, on its floor, is among `spots`.
    static bool Surrounded(Vec3 feet, const std::vector<Vec3>& spots) {
        const std::array<Vec3, 4> sides{Vec3(gridStep, 0, 0), Vec3(-gridStep, 0, 0), Vec3(0, 0, gridStep),
                                        Vec3(0, 0, -gridStep)};
        return std::ranges::all_of(sides, [&](Vec3 side) {
            const Vec3 next = feet + side;
            return std::ranges::any_of(spots, [&](Vec3 other) {
                return glm::length(Vec2(other.x - next.x, other.z - next.z)) < gridStep / 2 &&
                       std::abs(other.y - next.y) < sameFloor;
            });
        });
    }

    /// The settled camera and the sight points of a body at the spot.
    struct Sight {
        Vec3 Eye;
        std::array<Vec3, SightLines::Count> Points;
    };

    Sight SightOf(Vec3 feet) const {
        const Vec3 eye = SettledEye(feet);
        return {eye, SightLines::PointsOn({feet + bodyAboutFeet.Center, bodyAboutFeet.Extents}, feet, eye)};
    }

    /// Whether a drawn part of the roof stands between the camera and the body.
    static bool StandsBefore(const HouseRoofComponent& roof, const Sight& sight) {
        const auto& [eye, points] = sight;
        for (const ModelPart* part : roof.Object().FindAllBelow<ModelPart>(Search::ActiveOnly)) {
            const Bounds box = part->WorldBounds();
            for (const Vec3& point : points) {
                if (SightLines::Crosses(box, eye, point) && SightLines::Blocks(*part, eye, point)) return true;
            }
        }
        return false;
    }

    static std::string InPlot(const StreetHouse& house, Vec3 point) {
        const Vec3 at = house.Plot->ToLocal(point);
        return fmt::format("[{:.2f}, {:.2f}]", at.x, at.z);
    }

    Bounds bodyAboutFeet;
    std::vector<StreetHouse> houses;
};

TEST_F(StreetHouseSightTest, EveryVolumeHidesOnlyWhatStandsBeforeABodyInIt) {
    ASSERT_FALSE(houses.empty());
    std::vector<std::string> faults;
    for (const StreetHouse& house : houses) {
        const std::vector<Spot> spots = SpotsOf(house.Volume);
        if (spots.empty()) {
            faults.push_back(fmt::format("{} of {}: no spot where a body can stand", house.Name, house.Plot->Name));
            continue;
        }
        std::map<const HouseRoofComponent*, int> spotsBefore;
        std::vector<Vec3> covered;
        std::vector<Vec3> bare;
        for (const Spot& spot : spots) {
            const Sight sight = SightOf(spot.Feet);
            bool before = false;
            for (const HouseRoofComponent* roof : house.Roofs) {
                if (!StandsBefore(*roof, sight)) continue;
                before = true;
                ++spotsBefore[roof];
            }
            if (before) {
                covered.push_back(spot.Feet);
            } else if (spot.Inner) {
                bare.push_back(spot.Feet);
            }
        }
        // A bare spot whose four neighbours are covered is a gap between parts narrower than a body, as between the
        // spokes of a wheel: a body there touches the volume round it anyway, so no volume could leave it out.
        std::erase_if(bare, [&](Vec3 feet) { return Surrounded(feet, covered); });
        if (!bare.empty()) {
            Bounds reach{bare.front(), Vec3(0)};
            for (const Vec3& feet : bare) reach = reach.Including({feet, Vec3(0)});
            faults.push_back(
                fmt::format("{} of {}: nothing it hides stands before a body at {} of {} inner spots, "
                            "from {} to {}",
                            house.Name, house.Plot->Name, bare.size(), std::ranges::count(spots, true, &Spot::Inner),
                            InPlot(house, reach.Min()), InPlot(house, reach.Max())));
        }
        for (const HouseRoofComponent* roof : house.Roofs) {
            const int before = spotsBefore[roof];
            if (static_cast<float>(before) >= shareOfSpotsForAPart * static_cast<float>(spots.size())) continue;
            faults.push_back(fmt::format("{} of {}: {} stands before a body at only {} of {} spots", house.Name,
                                         house.Plot->Name, roof->Object().Name, before, spots.size()));
        }
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{} faults:\n{}", faults.size(), fmt::join(faults, "\n"));
}

/// Only the house entered last hides its parts, so where a body can be in two volumes at once, whichever it entered
/// last must hide all that both would.
TEST_F(StreetHouseSightTest, OverlappingVolumesNestAndTheInnerHidesAllThatTheOuterDoes) {
    const auto within = [](const Bounds& inner, const Bounds& outer) {
        return glm::all(glm::greaterThanEqual(inner.Min(), outer.Min() - nestingSlack)) &&
               glm::all(glm::lessThanEqual(inner.Max(), outer.Max() + nestingSlack));
    };
    const auto hidesAllOf = [](const StreetHouse& inner, const StreetHouse& outer) {
        return std::ranges::all_of(
            outer.Roofs, [&](const HouseRoofComponent* roof) { return std::ranges::count(inner.Roofs, roof); });
    };
    std::vector<std::string> faults;
    for (size_t i = 0; i < houses.size(); ++i) {
        for (size_t j = i + 1; j < houses.size(); ++j) {
            const StreetHouse& one = houses[i];
            const StreetHouse& other = houses[j];
            const Vec3 overlap =
                glm::min(one.Volume.Max(), other.Volume.Max()) - glm::max(one.Volume.Min(), other.Volume.Min());
            if (overlap.x < leastOverlap || overlap.y < leastOverlap || overlap.z < leastOverlap) continue;
            if ((within(one.Volume, other.Volume) && hidesAllOf(one, other)) ||
                (within(other.Volume, one.Volume) && hidesAllOf(other, one))) {
                continue;
            }
            faults.push_back(fmt::format("{} and {} of {} overlap by {:.2f} x {:.2f} from {}", one.Name, other.Name,
                                         one.Plot->Name, overlap.x, overlap.z,
                                         InPlot(one, glm::max(one.Volume.Min(), other.Volume.Min()))));
        }
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{} faults:\n{}", faults.size(), fmt::join(faults, "\n"));
}

}  // namespace
}  // namespace Cinder
