#include "Content/Actors/BodiesTest.h"
#include "Content/City/Pieces.h"
#include "Content/GameDesign.h"
#include "Engine/Core/Asset.h"
#include "Engine/Physics/CharacterMover.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/ModelPart.h"
#include "Engine/Rendering/Models.h"
#include "Scripts/Components/ComingHouseComponent.h"
#include "Scripts/Components/HouseRoofComponent.h"
#include "Scripts/Components/ScenePiece.h"
#include "Scripts/Systems/Game/Camera/CameraMovementSystem.h"
#include "Scripts/Systems/Game/Camera/HouseCameraTargetChangeSystem.h"
#include "Scripts/Systems/Game/Camera/HousePartsHideSystem.h"
#include "Scripts/Systems/Game/Camera/SightHideSystem.h"
#include "Scripts/Systems/Game/Camera/SightHiding.h"
#include "Scripts/Systems/Game/Camera/SightLines.h"

namespace Cinder {
namespace {

/// How many of the runner's sight points a piece may cover and stay.
constexpr int thinCover = 3;

/// The runner at full speed among scenery that the city would build, under the camera that follows him on the street
/// and in a house, with the systems that hide what stands in its way.
class SightHideTest : public BodiesTest {
protected:
    /// `compose` builds the scenery below the city's object.
    void StartIn(const std::function<void(SceneObject& town)>& compose) {
        const GameDesign design{.Camera = Assets::Load("Design/Camera.json")};
        design.ReadCameraPreset("Default", street);
        Start([&] {
            compose(TheScene().Create("City"));
            AddSystem<CameraMovementSystem>().SetFollowProperties(street);
            design.ReadCameraPreset("House", AddSystem<HouseCameraTargetChangeSystem>().houseFollowProperties);
            AddSystem<HousePartsHideSystem>();
            AddSystem<SightHideSystem>();
        });
        street.SetTarget(Runner().Object());
    }

    /// Puts the runner there and lets the camera catch up with him.
    void PlaceRunner(Vec3 feet) {
        Runner().Object().SetPosition(feet);
        RunSeconds(4);
    }

    /// Whether all of the piece is drawn.
    static bool Drawn(const SceneObject& piece) {
        const std::vector<ModelPart*> parts = piece.FindAllBelow<ModelPart>();
        return std::ranges::all_of(parts, [](const ModelPart* part) { return part->IsDrawn(); });
    }

    /// How many of the runner's sight points the piece's parts stand before, drawn or not.
    static int PointsBehind(const SceneObject& piece) {
        const Vec3 eye = Camera::Main().Object().Position();
        const SceneObject& body = Runner().Object();
        const SightLines::Points points = SightLines::PointsOn(SightLines::OfBody(body), body.Position(), eye);
        SightLines::Mask covered = 0;
        for (const ModelPart* part : piece.FindAllBelow<ModelPart>())
            covered |= SightLines::Covered(*part, eye, points);
        return SightLines::CountOf(covered);
    }

    CameraFollowProperties street;
};

TEST_F(SightHideTest, ATreeCrownHidesOnceAndShowsOnceAsTheRunnerPassesBehindIt) {
    Ref<SceneObject> crown;
    StartIn([&](SceneObject& town) {
        AddScenery(town, {.Model = "TreeTrunk", .Position = {0, 0, -1.2f}});
        crown = AddScenery(town, {.Model = "TreeCrown", .Position = {0, 0, -1.2f}});
    });
    PlaceRunner({-6, 0, 0});
    ASSERT_TRUE(Drawn(*crown));
    const auto pass = [&](float direction) {
        std::string seen;
        bool drawn = true;
        Input().SetJoystickOffcet({direction, 0});
        while (Runner().Position().x * direction < 6) {
            RunFrames(1);
            if (Drawn(*crown) != drawn) seen += (drawn = !drawn) ? "shows " : "hides ";
        }
        return seen;
    };
    EXPECT_EQ(pass(1), "hides shows ");
    Shared().GameBoostersData.ActivateBooster({.GameBoosterID = GameBoosterID::Player_Speed, .Multiplier = 1.5f});
    EXPECT_EQ(pass(-1), "hides shows ") << "with the speed booster";
}

// The roof hides while the runner is in the house, and by sight while he is behind it. Out of the back of the house
// the sight holds it where the house lets it go; back in, the house holds it where the sight lets it go.
TEST_F(SightHideTest, ARoofThatBothTheHouseAndTheSightHideShowsOnlyWhenBothLetIt) {
    Ref<SceneObject> roof;
    Ref<SceneObject> walls;
    Ref<BoxCollider> volume;
    StartIn([&](SceneObject& town) {
        walls = AddScenery(town, {.Model = "OpenCottageWalls"});
        AddScenery(town, {.Model = "OpenCottageBack"});
        roof = town.AddChild("Roof");
        roof->Add<ScenePiece>();
        AddScenery(*roof, {.Model = "OpenCottageRoof"});
        volume = AddTrigger({-3.3f, 0, -2.6f}, {3.3f, 2.2f, 2.3f});
        auto& house = volume->Object().Add<ComingHouseComponent>();
        house.ChangeCameraView = true;
        house.RoofParts = {roof->Add<HouseRoofComponent>()};
    });
    PlaceRunner({0, 0, 0});
    ASSERT_FALSE(Drawn(*roof));

    std::string seen;
    bool drawn = false;
    int heldBySightAlone = 0;
    int heldByHouseAlone = 0;
    const auto walk = [&](float north, float seconds) {
        Input().SetJoystickOffcet({0, north});
        for (int frame = 0; frame < RoundToEven(seconds / Time::Step); ++frame) {
            RunFrames(1);
            const bool inHouse = Runner().WalkController->WorldBounds().Overlaps(volume->WorldBounds());
            const bool hiddenBySight = roof->FindAllBelow<ModelPart>().front()->IsHidden();
            heldBySightAlone += !inHouse && hiddenBySight;
            heldByHouseAlone += inHouse && !hiddenBySight;
            if (Drawn(*roof) != drawn) seen += (drawn = !drawn) ? "shows " : "hides ";
            if (!drawn) continue;
            EXPECT_FALSE(inHouse) << "at z = " << Runner().Position().z;
            EXPECT_LE(PointsBehind(*roof), thinCover) << "at z = " << Runner().Position().z;
        }
    };
    walk(1, 2.5f);
    EXPECT_EQ(seen, "shows ") << "out of the back and on";
    EXPECT_GT(heldBySightAlone, 0);
    heldByHouseAlone = 0;
    walk(-1, 5);
    EXPECT_EQ(seen, "shows hides shows ") << "back through the house and out of its front";
    EXPECT_GT(heldByHouseAlone, 0);
}

// Where a house's walls stand before someone, they hide with all of their piece but the floor, which lies apart from
// them on the ground and stands before nobody.
TEST_F(SightHideTest, AHouseThatHidesByWholeKeepsItsFloor) {
    Ref<SceneObject> walls;
    StartIn([&](SceneObject& town) { walls = AddScenery(town, {.Model = "OpenCottageWalls"}); });
    const ModelPart& floor = walls->Child("Model").Child("Floor").Get<ModelPart>();
    SceneObject& figure = TheScene().Create("Figure", {-3.35f, 0, 3.15f});
    TheScene().Build([&] { Models::Build("Firefighter1", figure); });
    SightHiding sight;
    sight.Step(figure.Position() + street.RelativeOffcet(), &figure, 0);
    ASSERT_EQ(sight.Hidden().size(), 1u) << "close behind its back corner";
    EXPECT_FALSE(Drawn(*walls));
    EXPECT_TRUE(floor.IsDrawn());
    sight.ShowAll();
    EXPECT_TRUE(Drawn(*walls));
}

}  // namespace
}  // namespace Cinder
