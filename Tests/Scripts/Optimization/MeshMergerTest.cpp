/*
 * Merges cubes under a moved, turned and stretched parent and checks that the baked mesh and
 * copied colliders are in world space. Each expected number follows from the fixture's transform,
 * so changing that transform changes them all. A short test of the digit buffer in MutableString
 * closes the file.
 */
#include "Scripts/Optimization/MeshMerger.h"

#include <algorithm>

#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/ModelPart.h"
#include "Engine/Rendering/Shape.h"
#include "Scripts/Optimization/MutableString.h"
#include "Support/SceneTest.h"

namespace Cinder {
namespace {

class MeshMergerTest : public SceneTest {
protected:
    // A local point (x, y, z) is scaled to (2x, 3y, z), turned to (z, 3y, -2x) and moved by 10
    // along x. The uneven scale and the quarter turn make a skipped or swapped step visible in the
    // results.
    MeshMergerTest() {
        parent.SetRotation(AngleAxis(90, Axis::Up));
        parent.SetLocalScale({2, 3, 1});
    }

    SceneObject& AddCube(Vec3 position, std::shared_ptr<Material> material = nullptr) {
        SceneObject& object = parent.AddChild("Cube", position);
        object.Add<ModelPart>(cube, std::move(material));
        return object;
    }

    std::shared_ptr<const Mesh> cube = std::make_shared<Mesh>(Shape().Build());
    SceneObject& parent = scene.Create("Parent", {10, 0, 0});
    MeshMerger& merger = scene.Create("Merger").Add<MeshMerger>();
};

TEST_F(MeshMergerTest, BakesOneMeshWithASubMeshForEachMaterialWhereTheSourcesStand) {
    const auto paint = std::make_shared<Material>();
    const auto glass = std::make_shared<Material>();
    AddCube({1, 0, 0}, paint).Add<BoxCollider>();
    AddCube({0, 5, 0}, glass);
    // Shares its material with the first cube but comes after the glass one, so the merger has to
    // group by material and not by neighbours.
    AddCube({-1, 0, 0}, paint);

    const SceneObject& merged = merger.Merge(parent);

    EXPECT_EQ(merged.Name, "OptimizedMesh");
    const auto parts = merged.FindAllBelow<ModelPart>();
    ASSERT_EQ(parts.size(), 1U);
    const Mesh& mesh = *parts[0]->Mesh();
    EXPECT_EQ(mesh.Name, "Mesh");
    EXPECT_EQ(parts[0]->SubMeshMaterials(), (std::vector{paint, glass}));

    const auto cubeVertices = static_cast<uint32_t>(cube->Geometry().Vertices.size());
    const auto cubeIndices = static_cast<uint32_t>(cube->Geometry().Indices.size());
    // The paint cubes at local x 1 and -1 land at world z -2 and 2, each 2 deep, hence z from -3
    // to 3. The glass cube at local y 5 starts at 15 and is 3 high.
    const struct {
        SubMesh Expected;
        Vec3 Min, Max;
    } cases[] = {
        {{0, 2 * cubeIndices, 0, 2 * cubeVertices}, {9.5f, 0, -3}, {10.5f, 3, 3}},
        {{2 * cubeIndices, cubeIndices, 2 * cubeVertices, cubeVertices}, {9.5f, 15, -1}, {10.5f, 18, 1}},
    };
    ASSERT_EQ(mesh.SubMeshes().size(), std::size(cases));
    const Geometry& geometry = mesh.Geometry();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SubMesh& range = mesh.SubMeshes()[i];
        const SubMesh& expected = cases[i].Expected;
        EXPECT_EQ(range.IndexStart, expected.IndexStart) << i;
        EXPECT_EQ(range.IndexCount, expected.IndexCount) << i;
        EXPECT_EQ(range.FirstVertex, expected.FirstVertex) << i;
        EXPECT_EQ(range.VertexCount, expected.VertexCount) << i;

        // Copies just this sub-mesh out, so the bounds aren't widened by the other one.
        Geometry alone;
        alone.Append(geometry, Mat4(1), range);
        EXPECT_TRUE(IsNear(alone.Measure().Min(), cases[i].Min)) << i;
        EXPECT_TRUE(IsNear(alone.Measure().Max(), cases[i].Max)) << i;
        const auto indices = std::span(geometry.Indices).subspan(range.IndexStart, range.IndexCount);
        // Indices count from the start of the shared vertex array, so the second range must not
        // begin at 0 again.
        EXPECT_GE(std::ranges::min(indices), range.FirstVertex) << i;
        EXPECT_EQ(std::ranges::max(indices), range.FirstVertex + range.VertexCount - 1) << i;
    }
    // Merging leaves the three source parts where they were.
    EXPECT_EQ(parent.FindAllBelow<ModelPart>().size(), 3U);
    EXPECT_EQ(merged.Find<Collider>(), nullptr);
}

TEST_F(MeshMergerTest, CopiesTheCollidersOfObjectsWithAMeshWhereTheyStand) {
    SceneObject& source = AddCube({1, 0, 0});
    source.Add<BoxCollider>().Center = {0, 0.5f, 0};
    source.Add<SphereCollider>().Center = {1, 0, 0};
    source.Add<CapsuleCollider>();
    // Has a collider but no mesh, so three colliders are expected and not four.
    parent.AddChild("Bare").Add<BoxCollider>();
    merger.generateColliders = true;

    const SceneObject& merged = merger.Merge(parent);

    EXPECT_EQ(merged.FindAllBelow<Collider>().size(), 3U);
    // The local centre (1, 0.5, 0) becomes (0, 1.5, -2) and then moves to x 10. The quarter turn
    // also swaps the box's width and depth, giving (1, 3, 2).
    EXPECT_TRUE(IsNear(merged.Get<BoxCollider>().Center, {10, 1.5f, -2}));
    EXPECT_TRUE(IsNear(merged.Get<BoxCollider>().Size, {1, 3, 2}));
    EXPECT_TRUE(IsNear(merged.Get<SphereCollider>().Center, {10, 0, -4}));
    // The sphere takes the largest scale, 0.5 times 3. The capsule's radius takes the larger
    // sideways scale, 0.5 times 2, and its height the upright one, 2 times 3.
    EXPECT_FLOAT_EQ(merged.Get<SphereCollider>().Radius, 1.5f);
    EXPECT_FLOAT_EQ(merged.Get<CapsuleCollider>().Radius, 1);
    EXPECT_FLOAT_EQ(merged.Get<CapsuleCollider>().Height, 6);
}

TEST(MutableStringTest, HoldsTheDigitsOfANumberThatFits) {
    MutableString text(3);
    EXPECT_EQ(text.stringsArray, (std::vector<std::string>{"0", "00", "000"}));
    // The result is the number of digits, and zero counts as having none.
    EXPECT_EQ(text.ApplyNumbersArray(0), 0);
    EXPECT_EQ(text.ApplyNumbersArray(407), 3);
    EXPECT_EQ(text.numbersArray, (std::vector{4, 0, 7}));
    EXPECT_THROW(text.ApplyNumbersArray(1000), std::out_of_range);
}

}  // namespace
}  // namespace Cinder
