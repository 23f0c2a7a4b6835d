/*
 * Taps through the game's smaller panels and hints and checks what shows, what closes and what is
 * saved. Tests of HUD parts call StartHud with just the system they need, while the two loading
 * tests do without it and build their own objects or scenes.
 */
#include "Content/Interface/HudTest.h"
#include "Content/LoadingScene.h"
#include "Content/Scenes.h"
#include "Scripts/Components/Loader.h"
#include "Scripts/Components/Loading.h"
#include "Scripts/Screens/ThanksWindowUIScreen.h"
#include "Scripts/Systems/Game/Hud/HelperSystem.h"
#include "Scripts/Systems/Game/Hud/SettingsSystem.h"
#include "Tornel/UI/UIManager.h"

namespace Cinder {
namespace {

using SmallScreensTest = HudTest;

TEST_F(SmallScreensTest, TheSettingsPanelShowsAndChangesTheSavedSwitches) {
    // Stored before the start, so that the panel has to read one switch as off and the untouched
    // one as on.
    StoreSave([](Tornel::PlayerData& save) { save.GameSettings.SetVibrationEnable(false); });
    StartHud([this] { AddSystem<SettingsSystem>(); });
    const SettingsPanel& panel = hud.Settings->SettingsPanel;
    const GameSettings& saved = Saved().GameSettings;
    EXPECT_EQ(panel.VibroButton->Image().Sprite, panel.OffSprite);
    EXPECT_EQ(panel.MusicButton->Image().Sprite, panel.OnSprite);
    EXPECT_FALSE(panel.PanelParent->IsActive());

    Tap(*panel.OpenButton);
    RunSeconds(0.3f);
    Tap(*panel.VibroButton);
    Tap(*panel.MusicButton);
    EXPECT_TRUE(saved.VibrationEnable());
    EXPECT_FALSE(saved.MusicEnable());
    EXPECT_EQ(panel.VibroButton->Image().Sprite, panel.OnSprite);
    EXPECT_EQ(panel.MusicButton->Image().Sprite, panel.OffSprite);

    Tap(*panel.CloseButton);
    EXPECT_FALSE(panel.PanelParent->IsActive());
}

TEST_F(SmallScreensTest, TheMoveHintShowsAtTheStartAndLeavesTheFirstPressToTheJoystick) {
    StartHud([this] { AddSystem<Game::Helper::HelperSystem>()._moveHelper = hud.Joystick.Hint; });
    const SceneObject& hint = *hud.Main->TutorialMoveContent;
    int presses = 0;
    hud.Joystick.Area->OnPointerDownEvent.Add([&] { ++presses; });
    // The hint and the joystick's area overlap here. The area takes the first press and the hint
    // stays; with the area disabled below, the same tap reaches the hint and closes it.
    Tap(hint);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(hint.IsActiveInScene());

    hud.Joystick.Area->SetEnabled(false);
    Tap(hint);
    EXPECT_FALSE(hint.IsActiveInScene());
}

TEST_F(SmallScreensTest, TheThanksWindowClosesOnContinue) {
    StartHud([] {});
    auto& thanks = Tornel::UIManager::GetUIScreen<ThanksWindowUIScreen>();
    thanks.Open();
    RunSeconds(0.3f);
    Tap(*thanks.continueButton);
    EXPECT_TRUE(thanks.ContinueClicked());
    EXPECT_FALSE(thanks.screen->IsActive());
}

TEST_F(SmallScreensTest, ALoadingPanelClosesOnTheTimerOfItsFirstShowing) {
    SceneObject& panel = TheScene().Create("Panel");
    auto& button = TheScene().Create("Spin").Add<Button>();
    button.Interactable = false;
    panel.Add<Loading>().spinbtn = button;
    RunSeconds(0.5f);
    EXPECT_TRUE(button.Interactable);
    panel.SetActive(false);
    panel.SetActive(true);
    // By now 0.5 + 0.35 = 0.85 seconds have passed since the first showing but only 0.35 since the
    // second. A timer that started anew with each showing would still keep the panel open.
    RunSeconds(0.35f);
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(SmallScreensTest, TheLoadingSceneFillsItsBarAndGivesWayAfterOneSecondOfRealTime) {
    // The second scene can be empty, as the test reads nothing of it but its index.
    settings.Scenes = {BuildLoadingScene, [] {}};
    Restart();
    const Image& bar = *TheScene().Find<Loader>()->LoadingProgressBar;
    EXPECT_EQ(bar.Fill(), 0);
    RunSeconds(0.9f);
    EXPECT_GT(bar.Fill(), 0.9f);
    EXPECT_EQ(TheScene().LoadedIndex(), LoadingSceneIndex);

    // Game time stops here, so the remaining wait can only run out in real time: 0.9 + 0.15 = 1.05
    // seconds, just over the one second needed.
    Time::SetScale(0);
    RunSeconds(0.15f);
    EXPECT_EQ(TheScene().LoadedIndex(), GameSceneIndex);
}

}  // namespace
}  // namespace Cinder
