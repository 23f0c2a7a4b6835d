/*
 * Moves the runner through the street and two nested house volumes, and checks which follow
 * properties steer the camera and which roofs are inactive. SetUp registers the follower, the
 * house view and the roof hiding in one scene, and the tests tell the views apart by comparing the
 * address that the follower holds with street and houseView.
 */
#include "Content/Actors/BodiesTest.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Components/ComingHouseComponent.h"
#include "Scripts/Components/HouseRoofComponent.h"
#include "Scripts/Systems/Game/Camera/CameraMovementSystem.h"
#include "Scripts/Systems/Game/Camera/HouseCameraTargetChangeSystem.h"
#include "Scripts/Systems/Game/Camera/HousePartsHideSystem.h"

namespace Cinder {
namespace {

class FollowCameraTest : public BodiesTest {
protected:
    // The outer volume spans x 10 to 20 and the inner one x 15 to 18, so x = 12 lies in the outer
    // house alone and x = 16 in both.
    static constexpr Vec3 inOuter{12, 0, 0};
    static constexpr Vec3 inInner{16, 0, 0};

    void SetUp() override {
        street._relativeOffcet = {0, 10, -10};
        Start([this] {
            outer = AddHouse({10, 0, -5}, {20, 3, 5});
            inner = AddHouse({15, 0, -2}, {18, 3, 2});
            follower = AddSystem<CameraMovementSystem>();
            follower->SetFollowProperties(street);
            houseView = AddSystem<HouseCameraTargetChangeSystem>().houseFollowProperties;
            AddSystem<HousePartsHideSystem>();
        });
    }

    static ComingHouseComponent& AddHouse(Vec3 min, Vec3 max) {
        auto& house = AddTrigger(min, max).Object().Add<ComingHouseComponent>();
        house.ChangeCameraView = true;
        house.RoofParts = {house.Object().AddChild("Roof").Add<HouseRoofComponent>()};
        return house;
    }

    /// Which roofs are hidden once the runner is there.
    std::string OpenAt(Vec3 position) {
        Runner().SetPosition(position);
        RunFrames(2);
        // A hidden roof is an inactive object. Two hidden roofs would read "outerinner", so
        // comparing with one name also proves that the other roof is shown.
        const auto isOpen = [](const auto& house) { return !house->RoofParts[0]->Object().IsActive(); };
        return std::string(isOpen(outer) ? "outer" : "") + (isOpen(inner) ? "inner" : "");
    }

    CameraFollowProperties street;
    Ref<CameraFollowProperties> houseView;
    Ref<CameraMovementSystem> follower;
    Ref<ComingHouseComponent> outer;
    Ref<ComingHouseComponent> inner;
};

TEST_F(FollowCameraTest, FollowsATargetWithoutSwingingAndSetsOffSlowlyWhenAsked) {
    const SceneObject& camera = Camera::Main().Object();
    street.SetTarget(Runner().Object());
    RunSeconds(4);
    EXPECT_TRUE(IsNear(camera.Position(), {0, 10, -10}, 0.01f));
    Steer({-1, 0}, 2);
    // He runs towards negative x, so the camera trailing him sits at a greater x than he does.
    EXPECT_NEAR(camera.Position().x, Runner().Position().x + 0.45f, 0.05f);
    EXPECT_TRUE(IsNear(camera.Forward(), Normalized(Vec3(0, -1, 1)), 0.001f));

    CameraFollowProperties tour;
    tour.SetTargetPosition(Vec3(50, 0, 0));
    tour.SetSlowDownTranslation(true);
    const Vec3 start = camera.Position();
    follower->SetFollowProperties(tour);
    // The camera is still expected at x = 50 below, so passing null has to leave the tour in
    // force, as does clearing its target position afterwards.
    follower->SetFollowProperties(nullptr);
    RunFrames(1);
    // The target is more than 50 units away, so moving less than 0.3 in the first frame shows the
    // slow start.
    EXPECT_TRUE(IsNear(camera.Position(), start, 0.3f));
    tour.SetTargetPosition(std::nullopt);
    RunSeconds(4);
    EXPECT_TRUE(IsNear(camera.Position(), {50, 0, 0}, 0.01f));
    // The tour is a local of this test, so the follower goes back to street, which lives in the
    // fixture.
    follower->SetFollowProperties(street);
}

TEST_F(FollowCameraTest, OnlyTheInnermostRoofIsHidden) {
    EXPECT_EQ(OpenAt(inOuter), "outer");
    EXPECT_EQ(OpenAt(inInner), "inner");
    EXPECT_EQ(OpenAt(inOuter), "outer");
    EXPECT_EQ(OpenAt({}), "");
    outer->SetActive(false);
    EXPECT_EQ(OpenAt(inOuter), "");
}

TEST_F(FollowCameraTest, TheViewFromBeforeTheFirstHouseComesBack) {
    OpenAt(inOuter);
    EXPECT_EQ(follower->FollowProperties().Get(), houseView.Get());
    // The slow start applies on coming in from the street; stepping on into the inner house must
    // clear it on the same shared properties.
    EXPECT_TRUE(houseView->SlowDownTranslation());
    OpenAt(inInner);
    EXPECT_FALSE(houseView->SlowDownTranslation());
    OpenAt({});
    EXPECT_EQ(follower->FollowProperties().Get(), &street);
}

TEST_F(FollowCameraTest, ABodyThatVanishesInAHouseHasLeftIt) {
    OpenAt(inOuter);
    // The runner never walks out here: the change of control alone has to bring back the roof and
    // the street view.
    Controls().ChangeCurrentControl(CurrentControl::Helicopter_Player);
    RunFrames(2);
    EXPECT_TRUE(outer->RoofParts[0]->Object().IsActive());
    EXPECT_EQ(follower->FollowProperties().Get(), &street);
}

}  // namespace
}  // namespace Cinder
