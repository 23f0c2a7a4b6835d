/*
 * Checks in the shipped game scene how the camera and the panels react when the player enters and
 * leaves shops. The fixture starts from a save with the tutorial done, and the tests then move the
 * current body from place to place. Which view is active is read from the camera system and
 * compared with the presets by address. The short default wait in GoTo matters, because the panels
 * come back later than the view does.
 */
#include "Content/Scenes.h"
#include "Scripts/Components/FireCar.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/RunningPlayer.h"
#include "Scripts/GameTest.h"
#include "Scripts/Systems/Game/Camera/CameraFollowPropertiesChangeSystem.h"
#include "Scripts/Systems/Game/Camera/CameraMovementSystem.h"

namespace Cinder {
namespace {

using Tornel::Bootstrap;

/// The shipped scene after the tutorial.
class CityBodiesTest : public GameTest {
protected:
    void SetUp() override {
        // The save and the scene list have to be in place before Restart, so that the game starts
        // with them.
        StoreSave([](Tornel::PlayerData& save) { save.TutorialData.CompleteTutorial(); });
        settings.Scenes = ShippedScenes();
        Restart();
        ASSERT_TRUE(RunUntil([] { return TheScene().LoadedIndex() == GameSceneIndex; }));
        RunSeconds(1);
    }

    static CameraFollowPropertiesChangeSystem& Presets() {
        return Bootstrap::GetSystem<CameraFollowPropertiesChangeSystem>();
    }

    static const ICameraFollowProperties* View() {
        return Bootstrap::GetSystem<CameraMovementSystem>().FollowProperties().Get();
    }

    // Moves whichever body is under control: the runner at first, the engine after a change to
    // Car_Player.
    void GoTo(Vec3 position, float seconds = 0.3f) {
        Controls().CurrentPlayer()->SetPosition(position);
        RunSeconds(seconds);
    }

    static Vec3 SpotOf(GameZoneID kind) { return GameZoneBoundsComponent::FirstOfKind(kind).Position(); }
};

TEST_F(CityBodiesTest, TheCameraClosesInOnAnOpenShopAndComesBack) {
    const Vec3 start = Controls().RunningPlayer->Position();
    const SceneObject& panel = *Presets().deactivatedPanels.at(0);
    GoTo(SpotOf(GameZoneID::Player_Improvements_Zone));
    EXPECT_EQ(View(), &Presets().shopPropertiesPlayer);
    EXPECT_FALSE(panel.IsActive());
    GoTo(start);
    EXPECT_EQ(View(), &Presets().defaultProperties);
    // The view is back after 0.3 seconds but the panel is still hidden; it must return within the
    // next second, so its delay lies between 0.3 and 1.3 seconds.
    EXPECT_FALSE(panel.IsActive());
    RunSeconds(1);
    EXPECT_TRUE(panel.IsActive());

    GoTo(Controls().FireCarPlayer->Position() + Vec3(1.3f, 0, 0));
    EXPECT_EQ(View(), &Presets().defaultProperties) << "the engine is not bought";
    Saved().ExtinguishingCarProperties.BuyTransport();
    // No frame runs between the purchase and this check, so the view has to change within the
    // purchase itself.
    EXPECT_EQ(View(), &Presets().shopPropertiesCar);

    Controls().ChangeCurrentControl(CurrentControl::Car_Player);
    GoTo(start);
    EXPECT_EQ(View(), &Presets().defaultProperties);
    // The same default preset now follows the engine, as the target goes with the controlled body.
    EXPECT_EQ(View()->Target(), &Controls().FireCarPlayer->Object());
}

TEST_F(CityBodiesTest, TheViewComesBackWhenTheHelicopterTakesThePlayerOutOfAShop) {
    GoTo(SpotOf(GameZoneID::Player_Improvements_Zone));
    // The booster lasts 30 seconds, so it cannot run out during the wait. The test does not move
    // the runner out of the shop; the change of control alone must restore the view and, within
    // 1.5 seconds, the panel.
    Shared().GameBoostersData.ActivateBooster({.GameBoosterID = GameBoosterID::Helicopter_Control, .Duration = 30});
    RunSeconds(1.5f);
    EXPECT_EQ(View(), &Presets().defaultProperties);
    EXPECT_TRUE(Presets().deactivatedPanels.at(0)->IsActive());
}

}  // namespace
}  // namespace Cinder
