/*
 * Feeds model text to a ModelLibrary and checks the geometry, objects, colliders, colours and
 * error messages that come out. The part tests wrap one line in a model of its own and measure its
 * mesh. The fixture tests build a robot whose model uses another one, with a mirrored node, a
 * scale and a colour parameter handed down. The error tests append one bad line to a good file and
 * compare the start of the message.
 */
#include "Engine/Rendering/ModelLibrary.h"

#include <gmock/gmock.h>

#include "Engine/Core/Asset.h"
#include "Engine/Rendering/ModelPart.h"
#include "Engine/Rendering/Palette.h"
#include "Support/SceneTest.h"

namespace Cinder {
namespace {

/// Right only for a closed solid all of whose triangles face outward.
float VolumeOf(const Geometry& solid) {
    float sum = 0;
    for (size_t i = 0; i < solid.Indices.size(); i += 3) {
        // The solid is cut into tetrahedra that share the origin as a corner, with signed volumes.
        // The shift changes nothing for a closed solid, but without it a missing face in a plane
        // through the origin would add 0 and go unnoticed.
        const auto corner = [&](size_t k) { return solid.Vertices[solid.Indices[i + k]].Position + Vec3(1, 2, 3); };
        sum += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return sum;
}

bool NormalsMatchWinding(const Geometry& solid) {
    for (size_t i = 0; i < solid.Indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return solid.Vertices[solid.Indices[i + k]]; };
        // The cross product points to the side the winding faces, so a flipped triangle fails, and
        // so does a normal smoothed across neighbouring faces.
        const Vec3 area = glm::cross(corner(1).Position - corner(0).Position, corner(2).Position - corner(0).Position);
        if (!IsNear(corner(0).Normal, glm::normalize(area), 1e-3f)) return false;
    }
    return true;
}

Geometry GeometryOf(const std::string& line) {
    ModelLibrary library;
    // The two spaces make the line a part of model M.
    library.AddFile("model M\n  " + line, "test.model");
    return library.Get("M").Root.Mesh->Geometry();
}

TEST(ModelPartsTest, SolidsAreClosedAndFaceOutward) {
    struct Case {
        const char* Line;
        int Triangles;
        float Volume;
    };
    for (const Case& part : {
             // With four sides a circle of radius r becomes a square of area 2 * r * r, so cyl 1,3
             // holds 2 * 3 = 6 and the pipe with inner=1 holds 8 - 2 = 6. The wedge holds 4, is
             // scaled to 12 and doubled to 24 by its mirrored copy, which would cancel the first
             // if it were left inside out. The last two cases give one outline in opposite
             // directions, and both must face outward.
             Case{"box 1,2,3 white", 12, 6},
             Case{"box 2 white round=.5", 28, 7},
             Case{"box 2 white bevel=.5", 44, 17 / 3.0f},
             Case{"box 2,3,2 white top=0,0 shift=1,0", 6, 4},
             Case{"gable 4,1,2 white", 8, 4},
             Case{"wedge 4,1,2 white scale=1,3,1 ry=30 mirror=x", 16, 24},
             Case{"cyl 1,3 white sides=4", 12, 6},
             Case{"cyl 2,1 white sides=4 inner=1", 32, 6},
             Case{"cone 1,3 white sides=4", 6, 2},
             Case{"sphere 1,2,3 white sides=4 rings=2", 8, 8},
             Case{"dome 1 white sides=4 rings=1", 6, 2 / 3.0f},
             Case{"torus 2,1 white sides=4", 32, 16},
             Case{"rod 1 white @1,1,1 to=1,4,5", 12, 10},
             Case{"extrude 0,0;2,0;2,2;1,1;0,2 white depth=2", 16, 6},
             Case{"extrude 0,2;1,1;2,2;2,0;0,0 white depth=2", 16, 6},
         }) {
        SCOPED_TRACE(part.Line);
        const Geometry solid = GeometryOf(part.Line);
        EXPECT_EQ(solid.TriangleCount(), part.Triangles);
        EXPECT_NEAR(VolumeOf(solid), part.Volume, 1e-3f);
        EXPECT_TRUE(NormalsMatchWinding(solid));
    }
}

TEST(ModelPartsTest, SheetsAndOpenBoxesHaveOnlyTheirFaces) {
    const std::pair<const char*, Vec3> cases[] = {{"quad 1,2 white", Axis::Up},
                                                  {"disc 1 white", Axis::Up},
                                                  {"disc 1 white inner=.5 arc=90", Axis::Up},
                                                  {"panel 1,2 white", -Axis::Forward},
                                                  {"box 1 white open=left,top,bottom,front,back", Axis::Right}};
    for (const auto& [line, normal] : cases) {
        const Geometry sheet = GeometryOf(line);
        // Without this a line that yields no vertices would pass the loop below.
        EXPECT_GT(sheet.TriangleCount(), 0) << line;
        for (const Vertex& vertex : sheet.Vertices) EXPECT_TRUE(IsNear(vertex.Normal, normal)) << line;
    }
}

TEST(ModelPartsTest, ALineIsScaledTurnedMovedAndThenCopiedInOrder) {
    // Turning comes after scaling: 1,4,1 becomes 2,4,1, then 4,2,1, and is lifted to y = 4 to 6.
    // Copying follows the order written: repeating x = 1 to 3 gives 1 to 9, which mirrors to -9 to
    // 9, while mirroring first gives -3 to 3, which repeats to -3 to 9.
    const std::tuple<const char*, Vec3, Vec3> cases[] = {
        {"box 2,4,2 white hang", {-1, -4, -1}, {1, 0, 1}},
        {"box 1,4,1 white mid scale=2,1,1 rz=90 @0,5,0", {-2, 4, -0.5f}, {2, 6, 0.5f}},
        {"box 2 white @2,0,0 repeat=3:3,0,0 mirror=x", {-9, 0, -1}, {9, 2, 1}},
        {"box 2 white @2,0,0 mirror=x repeat=3:3,0,0", {-3, 0, -1}, {9, 2, 1}},
        {"box 2 white @0,3,0 ring=4:z", {-5, -5, -1}, {5, 5, 1}}};
    for (const auto& [line, min, max] : cases) {
        const Bounds bounds = GeometryOf(line).Measure();
        EXPECT_TRUE(IsNear(bounds.Min(), min)) << line;
        EXPECT_TRUE(IsNear(bounds.Max(), max)) << line;
    }
}

class ModelLibraryTest : public SceneTest {
protected:
    ModelLibraryTest() {
        library.AddFile(R"(
model Robot paint=blue
  use Shoulders tint=paint-1 scale=2 @0,1,0
model Shoulders tint=white   # used before it is defined
  node Right|Left @1,0,0 rz=90 mirror=x material=unlit
    box 1,2,1 tint..white solid=7
    node Hand @0,2,0
)",
                        "test.model");
    }

    SceneObject& Build(const ModelOptions& options = {}) {
        SceneObject& root = scene.Create("Robot");
        // Get is asked anew on each call, so a test can compare what the library shares between
        // copies of one model.
        library.Get("Robot", options).Build(root);
        return root;
    }

    ModelLibrary library;
};

TEST_F(ModelLibraryTest, MirroredAndScaledNodesAreUnscaledObjectsWithTheirCollidersInTheRootsSpace) {
    const SceneObject& robot = Build();
    const auto& colliders = library.Get("Robot").Colliders;
    ASSERT_EQ(colliders.size(), 2U);
    // The first of the two names is the node as written, the second its mirror image. The mirrored
    // arm is turned the other way instead of being given a negative scale.
    for (const auto& [name, side, box] : {std::tuple("Right", 1, colliders[0]), std::tuple("Left", -1, colliders[1])}) {
        const SceneObject& arm = robot.Child(name);
        EXPECT_TRUE(IsNear(arm.Position(), {2 * side, 1, 0}));
        EXPECT_TRUE(IsNear(arm.Up(), {-side, 0, 0}));
        EXPECT_TRUE(IsNear(arm.Forward(), Axis::Forward));
        // The scale of 2 has gone into the offsets: the arm sits at x = 2, and the hand is 2 * 2 =
        // 4 along the arm's up axis, at 2 - 4 = -2.
        EXPECT_TRUE(IsNear(arm.Child("Hand").Position(), {-2 * side, 1, 0}));
        EXPECT_TRUE(IsNear(arm.Get<ModelPart>().WorldBounds().Extents, {2, 1, 1}));

        // Each box is 4 long and runs from x = 2 to -2 or back, so both share one centre. The size
        // is given before the rotation, unlike the world bounds above.
        EXPECT_TRUE(IsNear(box.Center, {0, 1, 0}));
        EXPECT_TRUE(IsNear(box.Size, {2, 4, 2}));
        EXPECT_TRUE(IsNear(box.Rotation * Axis::Up, arm.Up()));
        EXPECT_EQ(box.Layer, 7);
    }
}

TEST_F(ModelLibraryTest, CopiesShareMeshesOfTheSameColoursButNeverMaterials) {
    const auto& first = Build().Child("Left").Get<ModelPart>();
    const auto& second = Build().Child("Left").Get<ModelPart>();
    const auto& painted = Build({.Colors = {{"paint", "mint"}}}).Child("Left").Get<ModelPart>();

    EXPECT_EQ(first.Mesh(), second.Mesh());
    EXPECT_NE(first.Material(), second.Material());
    for (const Vertex& vertex : painted.Mesh()->Geometry().Vertices) {
        // The colour passes through two models: paint becomes mint, tint becomes mint-1, and the
        // box fades from tint at its foot to white at its top.
        EXPECT_EQ(vertex.Color, ToRgba(Palette::Get(vertex.Position.y < 1 ? "mint-1" : "white")));
    }
    // An unknown parameter, a shade the palette lacks and an unknown model are errors, not silent
    // defaults.
    EXPECT_THROW(Build({.Colors = {{"pain", "mint"}}}), AssetError);
    EXPECT_THROW(Build({.Colors = {{"paint", "mint+9"}}}), AssetError);
    EXPECT_THROW(library.Get("Android"), AssetError);
}

TEST(ModelErrorsTest, NameTheFileTheLineAndWhatWasExpected) {
    const std::pair<const char*, const char*> cases[] = {
        {"box 1 white", "\"model\""},
        {"  cube 1 white", "a kind of part"},
        {"  box 1,2 white", "3 numbers"},
        {"  box 1,-2,1 white", "a size of 0 or more"},
        {"  box 1 white @nan,0,0", "3 numbers"},
        {"  box 1", "a colour"},
        {"  box 1 whiet", "a colour of the palette"},
        {"  box 1 white sides=6", "an option of this kind of line"},
        {"  cyl 1,1 white sides=2", "a whole number from 3"},
        {"  box 1 white repeat=999:1,0,0 ring=999", "fewer copies"},
        {"    box 1 white", "the indent"},
        {"  node A|B", "one name"},
        {"  use Nothing", "the name of a model"},
        {"  use Other wall=mint", "a colour parameter of Other"},
        {"  use M", "a model that does not use this one"},
        {"model Other", "a new name"},
    };
    for (const auto& [line, expected] : cases) {
        const auto load = [text = std::string("model Other\n\nmodel M\n  box 1 white\n") + line] {
            ModelLibrary library;
            library.AddFile(text, "bad.model");
            // A model may be used before it is defined, so a reference can be judged once the
            // files are in. The test accepts the error from either call.
            library.Check();
        };
        const std::string message = std::string("bad.model: line 5: expected ") + expected;
        EXPECT_THAT(load, testing::ThrowsMessage<AssetError>(testing::StartsWith(message))) << line;
    }
}

}  // namespace
}  // namespace Cinder
