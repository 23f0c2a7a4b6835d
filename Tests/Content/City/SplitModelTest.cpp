/*
 * Checks a table of models against the parts they were split into: together the parts must still
 * block wherever the whole's colliders did, and must draw its triangles plus a stated number. Each
 * row names the whole and its parts with their places and, where the library can no longer tell,
 * the whole's earlier numbers. The test moves the parts' boxes into the space of the whole,
 * samples points through each box of the whole and looks for a part's box on the same layer round
 * each point. Models come from the shipped ModelLibrary, so changing one there can fail a row
 * here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "Engine/Rendering/ModelLibrary.h"

namespace Cinder {
namespace {

/// A collider box in the space of its model: its centre, its size, its layer, and its turn about y after a tip about x.
struct Box {
    Vec3 Center;
    Vec3 Size;
    int Layer = 0;
    // Both angles are in degrees. The tower's stair-like box with -90 and -31 is first tipped by
    // -31 about x and then turned by -90 about y.
    float Turn = 0;
    float Tip = 0;
};

/// A part as the plots place it, in the space of the whole.
struct Piece {
    // The name of a model in the library. With the defaults below, the part already lies where it
    // belongs in the whole, which holds for most rows.
    const char* Model;
    Vec3 At{0};
    float Turn = 0;
    // One factor for all three axes, applied about the part's own origin before the turn and the
    // shift.
    float Scale = 1;
};

/// The whole as it was before it was split, where it no longer has lines of its own: it is gone, one of its parts
/// took its name, or it is now made of its parts.
struct Was {
    // Counts the triangles of the whole alone. What the split added goes into Cut, so that this
    // number stays what the whole once drew.
    int Triangles;
    std::vector<Box> Colliders;
};

/// A model that plots once placed whole and now place as parts, so that an upper part can hide on its own.
struct Split {
    // Names the row in failures, and is looked up in the library only when Before is empty.
    const char* Whole;
    std::vector<Piece> Parts;
    /// What the parts draw beyond the whole: the faces where a wall is cut into a plinth and what hides above it, or a
    /// footing that stays while the rest hides.
    int Cut = 0;
    // Must be set when a part carries the whole's name, as with RowCottage: the library would then
    // return that part alone, and the comparison would measure it against itself. It must also be
    // set when the library has no such whole. An empty collider list inside it, as for
    // SchoolHouseRoof, means that the whole had none, and only the triangles are compared.
    std::optional<Was> Before;
};

// To split another model, add a row: its name, its parts, the extra triangles and, if needed, its
// earlier numbers. A part may itself be split in a row of its own, as ShedWalls is both a part of
// Shed and a whole.
const std::vector<Split>& Splits() {
    // Built on the first call and kept, so the returned reference stays valid. Colliders read as
    // centre, size, layer, turn and tip, and a box that stops after its size is on layer 0 and
    // unturned.
    static const std::vector<Split> splits{
        // Trees and plants.
        {"Tree", {{"TreeTrunk"}, {"TreeCrown"}}, 0, Was{100, {{{0, 0.8, 0}, {0.4, 1.6, 0.4}}}}},
        {"Pine", {{"PineTrunk"}, {"PineCrown"}}, 0, Was{46, {{{0, 0.8, 0}, {0.6, 1.6, 0.6}}}}},
        {"TallPine", {{"TallPineTrunk"}, {"TallPineCrown"}}},
        {"AppleTree", {{"TreeTrunk"}, {"AppleTreeCrown"}}},
        {"Palm", {{"PalmTrunk"}, {"PalmCrown"}}},
        {"TreePlanter",
         {{"TreePlanterTub"}, {"TreeTrunk", {0, 0.2, 0}, 0, 0.8}, {"TreeCrown", {0, 0.2, 0}, 0, 0.8}},
         0,
         Was{154, {{{0, 0.15, 0}, {1.4, 0.3, 1.4}}, {{0, 0.84, 0}, {0.32, 1.28, 0.32}}}}},

        // Houses and sheds.
        {"Cottage", {{"CottageWalls"}, {"CottageBack"}, {"CottageRoof"}}, 4},
        {"GableHouse",
         {{"GableHouseWalls"}, {"GableHouseRoof"}, {"GableHouseBack"}},
         4,
         Was{438, {{{0, 1.05, 0}, {3.2, 2.1, 3.6}, 7}}}},
        {"OpenCottage",
         {{"OpenCottageWalls"}, {"OpenCottageBack"}},
         0,
         Was{272,
             {{{0, 1.1, 2.4}, {7, 2.2, 0.2}, 7},
              {{3.4, 1.1, 0}, {0.2, 2.2, 4.6}, 7},
              {{-3.4, 1.1, 0}, {0.2, 2.2, 4.6}, 7},
              {{2.175, 1.1, -2.4}, {2.65, 2.2, 0.2}, 7},
              {{-2.175, 1.1, -2.4}, {2.65, 2.2, 0.2}, 7}}}},
        {"Shop", {{"ShopFront"}, {"ShopBack"}}, 8, Was{356, {{{0, 1.35, 0}, {3.8, 2.7, 3}, 7}}}},
        {"Townhouse", {{"TownhouseFront"}, {"TownhouseBack"}}, 16, Was{356, {{{0, 1.6, 0}, {3, 3.2, 3}, 7}}}},
        {"TownHall", {{"TownHallFront"}, {"TownHallBack"}}, 8, Was{938, {{{0, 1.4, 0}, {10, 2.8, 3.8}, 7}}}},
        {"Shed", {{"ShedWalls"}, {"ShedRoof"}}, 0, Was{166, {{{0, 0.75, 0}, {2, 1.5, 1.6}, 7}}}},
        {"ShedWalls", {{"ShedWallsOpenBack"}, {"ShedBack"}}, 4},
        {"RowCottage",
         {{"RowCottage"}, {"RowCottageBack"}},
         10,
         Was{172,
             {{{0, 1.1, 2.1}, {5.4, 2.2, 0.2}, 7},
              {{2.6, 1.1, 0}, {0.2, 2.2, 4}, 7},
              {{-2.6, 1.1, 0}, {0.2, 2.2, 4}, 7},
              {{1.75, 1.1, -2.1}, {1.9, 2.2, 0.2}, 7},
              {{-1.75, 1.1, -2.1}, {1.9, 2.2, 0.2}, 7}}}},
        {"RowGreenhouse", {{"RowGreenhouse"}, {"RowGreenhouseGlass"}}, 0, Was{314, {{{0, 0.15, 0}, {2, 0.3, 1.5}, 7}}}},
        {"VillaHouse",
         {{"VillaHouse"}, {"VillaHouseBack"}},
         10,
         Was{296,
             {{{0, 1.4, 2.8}, {10, 2.8, 0.2}, 7},
              {{4.9, 1.4, 0}, {0.2, 2.8, 5.4}, 7},
              {{-4.9, 1.4, 0}, {0.2, 2.8, 5.4}, 7},
              {{2.925, 1.4, -2.8}, {4.15, 2.8, 0.2}, 7},
              {{-2.925, 1.4, -2.8}, {4.15, 2.8, 0.2}, 7},
              {{1.35, 0.45, -3.35}, {0.5, 0.9, 0.5}},
              {{-1.35, 0.45, -3.35}, {0.5, 0.9, 0.5}}}}},
        {"VillaGarage",
         {{"VillaGarage"}, {"VillaGarageRoof"}},
         10,
         Was{340,
             {{{0, 1.25, 2.2}, {5, 2.5, 0.2}, 7},
              {{2.4, 1.25, 0}, {0.2, 2.5, 4.4}, 7},
              {{-2.4, 1.25, 0}, {0.2, 2.5, 4.4}, 7}}}},
        {"VillaCabana", {{"VillaCabanaFrame"}, {"VillaCabanaTop"}}},
        {"TowerShell",
         {{"TowerShell"}, {"TowerShellBack"}},
         8,
         Was{400,
             {{{0, 1.2, 3.2}, {13, 2.4, 0.2}, 7},
              {{6.4, 1.2, 0}, {0.2, 2.4, 6.2}, 7},
              {{-6.4, 1.2, 0}, {0.2, 2.4, 6.2}, 7},
              {{3.65, 0.25, -3.2}, {5.7, 0.5, 0.2}, 7},
              {{-3.65, 0.25, -3.2}, {5.7, 0.5, 0.2}, 7},
              {{-3.0515, 1.1143, 2.3}, {1.6, 0.2, 4.66}, 0, -90, -31},
              {{-4.3, 0.6, 2.3}, {1.4, 1.2, 1.5}}}}},
        {"SchoolHouse",
         {{"SchoolHouse"}, {"SchoolHouseBack"}},
         10,
         Was{212,
             {{{0, 1.3, 2.5}, {15, 2.6, 0.2}, 7},
              {{7.4, 1.3, 0}, {0.2, 2.6, 4.8}, 7},
              {{-7.4, 1.3, 0}, {0.2, 2.6, 4.8}, 7},
              {{4.2, 1.3, -2.5}, {6.6, 2.6, 0.2}, 7},
              {{-4.2, 1.3, -2.5}, {6.6, 2.6, 0.2}, 7}}}},
        {"SchoolHouseRoof", {{"SchoolHouseRoof"}, {"SchoolPorchRoof"}}, 0, Was{646, {}}},
        {"SchoolClimber",
         {{"SchoolClimberFrame"}, {"SchoolClimberRoof"}},
         0,
         Was{246, {{{0, 0.6, 0}, {1.6, 1.2, 1.6}}, {{1.7, 0.4, 0}, {1.6, 0.8, 0.7}}}}},

        // The farm.
        {"FarmBarn", {{"FarmBarn"}, {"FarmBarnUpper"}}, 10, Was{464, {{{0, 2.3, 0}, {6, 4.6, 5}, 7}}}},
        {"FarmSilo", {{"FarmSilo"}, {"FarmSiloUpper"}}, 28, Was{334, {{{0, 2.3, 0}, {2, 4.6, 2}, 7}}}},
        {"FarmHouse",
         {{"FarmHouse"}, {"FarmHouseBack"}},
         12,
         Was{542,
             {{{0, 1.15, 2.4}, {7, 2.3, 0.2}, 7},
              {{3.4, 1.15, 0}, {0.2, 2.3, 4.6}, 7},
              {{-3.4, 1.15, 0}, {0.2, 2.3, 4.6}, 7},
              {{2.175, 1.15, -2.4}, {2.65, 2.3, 0.2}, 7},
              {{-2.175, 1.15, -2.4}, {2.65, 2.3, 0.2}, 7}}}},
        {"FarmShelter",
         {{"FarmShelter"}, {"FarmShelterRoof"}},
         0,
         Was{278,
             {{{-0.8, 0.225, 0.45}, {0.9, 0.45, 0.55}},
              {{0, 0.85, 0.84}, {3, 1.7, 0.2}, 7},
              {{1.44, 0.85, 0}, {0.2, 1.7, 1.8}, 7},
              {{-1.44, 0.85, 0}, {0.2, 1.7, 1.8}, 7}}}},

        // Shops, stalls and what stands about the squares.
        {"Kiosk", {{"KioskBooth"}, {"KioskTop"}}},
        // The table keeps its own stem, on which it stands while its parasol hides.
        {"CafeTable", {{"CafeTableBare"}, {"Parasol"}}, 8},
        {"Stall", {{"StallCounter"}, {"StallAwning"}}, 0, Was{368, {{{0, 0.5, 0.03}, {2.05, 1, 1.35}}}}},
        {"Bandstand",
         {{"BandstandFloor"}, {"BandstandRoof"}},
         0,
         Was{370, {{{0, 1, 0}, {2.9, 2, 2.9}}, {{0, 1, 0}, {2.9, 2, 2.9}, 0, 45}}}},
        {"Slide", {{"SlideFrame"}, {"SlideRoof"}}, 0, Was{138, {{{0.7, 0.5, 0}, {2.3, 1, 0.8}}}}},
        {"HelpersTent", {{"HelpersTentWalls"}, {"HelpersTentRoof"}}},
        {"ForecourtShop",
         {{"ForecourtShop"}, {"ForecourtShopGlass"}, {"ForecourtShopBack"}},
         0,
         Was{1434,
             {{{0, 1.3, 2.15}, {7, 2.6, 0.2}, 7},
              {{3.4, 1.3, 0}, {0.2, 2.6, 4.3}, 7},
              {{-3.4, 1.3, 0}, {0.2, 2.6, 4.3}, 7},
              {{2.15, 1.15, -2.15}, {2.6, 2.3, 0.25}},
              {{-2.15, 1.15, -2.15}, {2.6, 2.3, 0.25}},
              {{-1.6, 0.65, 0.2}, {0.55, 1.3, 1.8}},
              {{-0.1, 0.65, 0.2}, {0.55, 1.3, 1.8}},
              {{1.6, 0.95, 1.75}, {1, 1.9, 0.6}},
              {{2.65, 0.95, 1.75}, {1, 1.9, 0.6}},
              {{1.9, 0.5, -0.6}, {0.7, 1, 1.9}}}}},
        {"ForecourtCarWash",
         {{"ForecourtCarWash"}, {"ForecourtCarWashFrame"}},
         0,
         Was{386, {{{0, 1.5, 0}, {4.4, 3, 4}, 7}}}},
        {"TrainStationHall",
         {{"TrainStationHall"}, {"TrainStationHallBack"}},
         24,
         Was{566,
             {{{2.225, 1.25, 2.4}, {2.75, 2.5, 0.2}, 7},
              {{-2.225, 1.25, 2.4}, {2.75, 2.5, 0.2}, 7},
              {{3.5, 1.25, 0}, {0.2, 2.5, 4.6}, 7},
              {{-3.5, 1.25, 0}, {0.2, 2.5, 4.6}, 7},
              {{2.225, 1.25, -2.4}, {2.75, 2.5, 0.2}, 7},
              {{-2.225, 1.25, -2.4}, {2.75, 2.5, 0.2}, 7},
              {{-2.1, 0.55, 1.95}, {2.5, 1.1, 0.6}}}}},
        {"TrainStationShelter",
         {{"TrainStationShelter"}, {"TrainStationShelterRoof"}},
         0,
         Was{176, {{{0, 1, 0}, {2.4, 2, 1.1}}}}},
        {"HarbourCrane",
         {{"HarbourCrane"}, {"HarbourCraneTop"}},
         0,
         Was{722,
             {{{1.55, 1.2, 1.25}, {0.6, 2.4, 0.6}},
              {{-1.55, 1.2, 1.25}, {0.6, 2.4, 0.6}},
              {{1.55, 1.2, -1.25}, {0.6, 2.4, 0.6}},
              {{-1.55, 1.2, -1.25}, {0.6, 2.4, 0.6}}}}},
        {"HarbourFishShop",
         {{"HarbourFishShop"}, {"HarbourFishShopBack"}},
         12,
         Was{468,
             {{{0, 1.2, 2.4}, {6.6, 2.4, 0.2}, 7},
              {{3.2, 1.2, 0}, {0.2, 2.4, 4.6}, 7},
              {{-3.2, 1.2, 0}, {0.2, 2.4, 4.6}, 7},
              {{2.025, 1.2, -2.4}, {2.35, 2.4, 0.2}, 7},
              {{-2.025, 1.2, -2.4}, {2.35, 2.4, 0.2}, 7},
              {{0, 0.5, 1.2}, {4.4, 1, 0.8}}}}},
        {"WarehouseHall",
         {{"WarehouseHall"}, {"WarehouseHallBack"}},
         0,
         Was{636,
             {{{0, 1.6, 3.4}, {14, 3.2, 0.2}, 7},
              {{7, 1.6, 0}, {0.2, 3.2, 6.6}, 7},
              {{-7, 1.6, 0}, {0.2, 3.2, 6.6}, 7},
              {{-5.7, 1.6, -3.4}, {2.6, 3.2, 0.2}, 7},
              {{5.7, 1.6, -3.4}, {2.6, 3.2, 0.2}, 7},
              {{0, 1.6, -3.4}, {5.2, 3.2, 0.2}, 7}}}},

        // The building site and the funfair.
        {"SiteHouse",
         {{"SiteHouse"},
          {"SiteHouseBack"},
          {"SiteHouseCorner", {3.225, 0, -2.4}},
          {"SiteHouseCorner", {-3.225, 0, -2.4}, 180}},
         0,
         Was{386,
             {{{0, 1.1, 2.4}, {7, 2.2, 0.2}, 7},
              {{3.4, 1.1, 0}, {0.2, 2.2, 4.6}, 7},
              {{-3.4, 0.75, 0}, {0.2, 1.5, 4.6}, 7},
              {{-3.4, 1.85, 1.1}, {0.2, 0.7, 2.4}, 7},
              {{2.175, 1.1, -2.4}, {2.65, 2.2, 0.2}, 7},
              {{-2.175, 1.1, -2.4}, {2.65, 2.2, 0.2}, 7}}}},
        {"SiteTowerCrane",
         {{"SiteTowerCraneMast"}, {"SiteTowerCraneTop"}, {"SiteCraneHook", {-6, 9.1, 0}}},
         0,
         Was{1016, {{{0, 0.25, 0}, {1.6, 0.5, 1.6}, 7}}}},
        {"FunfairArch",
         {{"FunfairArchPillar", {-2.05, 0, 0}}, {"FunfairArchPillar", {2.05, 0, 0}}, {"FunfairArchSign"}},
         0,
         Was{448, {{{2.05, 1, 0}, {0.5, 2, 0.5}}, {{-2.05, 1, 0}, {0.5, 2, 0.5}}}}},
        {"FunfairBouncyCastle",
         {{"FunfairBouncyCastle"}, {"FunfairBouncyCastleBack"}},
         0,
         Was{640, {{{0, 0.6, 0}, {3.8, 1.2, 3.6}}}}},
        {"FunfairCarousel",
         {{"FunfairCarousel"}, {"FunfairCarouselRoof"}},
         0,
         Was{1178, {{{0, 0.8, 0}, {5, 1.6, 5}}, {{0, 0.8, 0}, {5, 1.6, 5}, 0, 45}}}},
    };
    return splits;
}

// Sums over the whole tree of nodes. A node without a mesh adds nothing itself, but its children
// still count.
int TrianglesOf(const ModelNode& node) {
    int count = node.Mesh ? node.Mesh->Geometry().TriangleCount() : 0;
    for (const ModelNode& child : node.Children) count += TrianglesOf(child);
    return count;
}

int TrianglesOf(const char* model) {
    return TrianglesOf(ModelLibrary::Shipped().Get(model).Root);
}

// Brings a part's colliders into the space of the whole. The vector is this function's own, so
// moving its boxes leaves the library's model as it was for other rows that use the same part.
std::vector<ModelBox> Placed(const Piece& piece) {
    const Quat turn = AngleAxis(piece.Turn, Axis::Up);
    std::vector<ModelBox> boxes = ModelLibrary::Shipped().Get(piece.Model).Colliders;
    for (ModelBox& box : boxes) {
        // Scale first, then turn, then shift; another order would also scale or turn the shift.
        // For the TreePlanter, a box centred 0.8 up and 1.6 tall, scaled by 0.8 and raised by 0.2,
        // is centred at 0.8 * 0.8 + 0.2 = 0.84 and 1.28 tall, as that row's second collider
        // states.
        box.Center = piece.At + turn * (box.Center * piece.Scale);
        // The size runs along the box's own axes, so with one factor for all of them it needs no
        // turning.
        box.Size *= piece.Scale;
        // The piece's turn stands on the left so that it acts after the box's own rotation; the
        // other way round, a tipped box would lean in the wrong direction.
        box.Rotation = turn * box.Rotation;
    }
    return boxes;
}

// Gives a box of the table the form of the library's boxes, so that both kinds of whole go through
// the same check.
ModelBox ToModelBox(const Box& box) {
    return {.Center = box.Center, .Size = box.Size, .Rotation = FromEuler({box.Tip, box.Turn, 0}), .Layer = box.Layer};
}

bool Holds(const ModelBox& box, Vec3 point) {
    // Lets a point on the very face of a box count as inside despite rounding: a wall 0.2 thick
    // accepts points up to 0.11 from its middle.
    constexpr float slack = 0.01f;
    // Undoing the box's rotation puts the point on the box's own axes, where a comparison with
    // half the size on each axis is enough, however the box is turned.
    const Vec3 local = glm::inverse(box.Rotation) * (point - box.Center);
    return glm::all(glm::lessThanEqual(glm::abs(local), box.Size * 0.5f + slack));
}

/// Whether the corners, the middles of the faces and the points between them of `box` each lie in a box of `boxes`
/// on the same layer.
bool IsCovered(const ModelBox& box, const std::vector<ModelBox>& boxes) {
    // Five points along each axis, 125 in all, a quarter of the box's size apart.
    constexpr int steps = 4;
    for (int x = 0; x <= steps; ++x) {
        for (int y = 0; y <= steps; ++y) {
            for (int z = 0; z <= steps; ++z) {
                // Runs through -0.5, -0.25, 0, 0.25 and 0.5 of the size, so on a side 4 long the
                // points lie at -2, -1, 0, 1 and 2 from the centre.
                const Vec3 share = Vec3(x, y, z) / static_cast<float>(steps) - 0.5f;
                const Vec3 point = box.Center + box.Rotation * (box.Size * share);
                // The layer must match too: a point of a wall on layer 7 is not covered by a box
                // on layer 0, even one that encloses it.
                const auto holds = [&](const ModelBox& other) {
                    return other.Layer == box.Layer && Holds(other, point);
                };
                // Each point may lie in a different box, so several parts can cover one collider
                // between them. Without any boxes the first point already fails.
                if (std::ranges::none_of(boxes, holds)) return false;
            }
        }
    }
    return true;
}

// The expectations don't stop the test, so one run reports every row that fails.
TEST(SplitModelTest, PartsKeepTheWholesCollidersAndDrawNothingMore) {
    for (const Split& split : Splits()) {
        SCOPED_TRACE(split.Whole);
        std::vector<ModelBox> parts;
        int drawn = 0;
        for (const Piece& piece : split.Parts) {
            std::ranges::move(Placed(piece), std::back_inserter(parts));
            // Placing a part doesn't change its triangles, so the model's own count serves. A part
            // used twice, like the pillar of FunfairArch, counts twice.
            drawn += TrianglesOf(piece.Model);
        }

        std::vector<ModelBox> whole;
        // The recorded numbers win over the library, since a model that still goes by the whole's
        // name may now be only one of its parts.
        if (split.Before) {
            std::ranges::transform(split.Before->Colliders, std::back_inserter(whole), ToModelBox);
        } else {
            whole = ModelLibrary::Shipped().Get(split.Whole).Colliders;
        }
        // Checked in one direction only: the parts may block more than the whole did, but not
        // less.
        for (const ModelBox& box : whole) {
            EXPECT_TRUE(IsCovered(box, parts))
                << "a collider " << box.Size.x << " by " << box.Size.y << " by " << box.Size.z << " at " << box.Center.x
                << ", " << box.Center.y << ", " << box.Center.z << " on layer " << box.Layer;
        }
        // An exact match, not a limit: fewer triangles fail as well as more. For the Townhouse the
        // parts must draw 356 + 16 = 372. Whoever changes the mesh of a part has to bring Cut into
        // line with it.
        EXPECT_EQ(drawn, (split.Before ? split.Before->Triangles : TrianglesOf(split.Whole)) + split.Cut);
    }
}

}  // namespace
}  // namespace Cinder
