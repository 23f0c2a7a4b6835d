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

TEST_F(MeshMergerTest, BakesOneMeshForEachMaterialWhereTheSourcesStand) {
    const auto paint = std::make_shared<Material>();
    AddCube({1, 0, 0}, paint).Add<BoxCollider>();
    AddCube({0, 5, 0});
    AddCube({-1, 0, 0}, paint);

    const SceneObject& merged = merger.Merge(parent);

    EXPECT_EQ(merged.Name, "OptimizedMesh");
    const auto parts = merged.FindAllBelow<ModelPart>();
    ASSERT_EQ(parts.size(), 2U);
    EXPECT_EQ(parts[0]->Material(), paint);
    EXPECT_TRUE(IsNear(parts[0]->WorldBounds().Min(), {9.5f, 0, -3}));
    EXPECT_TRUE(IsNear(parts[0]->WorldBounds().Max(), {10.5f, 3, 3}));
    const Geometry& painted = parts[0]->Mesh()->Geometry();
    EXPECT_EQ(painted.TriangleCount(), 24);
    EXPECT_EQ(std::ranges::max(painted.Indices), painted.Vertices.size() - 1);
    EXPECT_EQ(parts[1]->Material(), nullptr);
    EXPECT_EQ(parent.FindAllBelow<ModelPart>().size(), 3U);
    EXPECT_EQ(merged.Find<Collider>(), nullptr);
}

TEST_F(MeshMergerTest, CopiesTheCollidersOfObjectsWithAMeshWhereTheyStand) {
    SceneObject& source = AddCube({1, 0, 0});
    source.Add<BoxCollider>().Center = {0, 0.5f, 0};
    source.Add<SphereCollider>().Center = {1, 0, 0};
    source.Add<CapsuleCollider>();
    parent.AddChild("Bare").Add<BoxCollider>();
    merger.generateColliders = true;

    const SceneObject& merged = merger.Merge(parent);

    EXPECT_EQ(merged.FindAllBelow<Collider>().size(), 3U);
    EXPECT_TRUE(IsNear(merged.Get<BoxCollider>().Center, {10, 1.5f, -2}));
    EXPECT_TRUE(IsNear(merged.Get<BoxCollider>().Size, {1, 3, 2}));
    EXPECT_TRUE(IsNear(merged.Get<SphereCollider>().Center, {10, 0, -4}));
    EXPECT_FLOAT_EQ(merged.Get<SphereCollider>().Radius, 1.5f);
    EXPECT_FLOAT_EQ(merged.Get<CapsuleCollider>().Radius, 1);
    EXPECT_FLOAT_EQ(merged.Get<CapsuleCollider>().Height, 6);
}

TEST(MutableStringTest, HoldsTheDigitsOfANumberThatFits) {
    MutableString text(3);
    EXPECT_EQ(text.stringsArray, (std::vector<std::string>{"0", "00", "000"}));
    EXPECT_EQ(text.ApplyNumbersArray(0), 0);
    EXPECT_EQ(text.ApplyNumbersArray(407), 3);
    EXPECT_EQ(text.numbersArray, (std::vector{4, 0, 7}));
    EXPECT_THROW(text.ApplyNumbersArray(1000), std::out_of_range);
}

}  // namespace
}  // namespace Cinder
