/*
 * Plays the shipped game through the automated player and checks in which frames its log counts
 * the body as watched. Each test first lets the player run until the wanted state comes up, then
 * takes over with hands-off frames, and compares the count before and after. Because the
 * comparisons are exact, nothing may run frames between two readings unless the test accounts for
 * them.
 */
#include <gtest/gtest.h>

#include "AdsManager.h"
#include "Content/Interface/ServiceViews.h"
#include "Engine/Core/Errors.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/PointerRouter.h"
#include "Engine/UI/UiRect.h"
#include "Scripts/Components/EventTriggerActionsHub.h"
#include "Scripts/Extensions/TransformExtensions.h"
#include "Scripts/Systems/Game/Shops/PlayerImprovementsSystem.h"
#include "Support/TemporaryFolder.h"
#include "TestPlayer/Finger.h"
#include "TestPlayer/GameView.h"
#include "TestPlayer/Playthrough.h"

namespace Cinder {
namespace {

/// The test player's watch over the body, in the shipped game played by touch.
class BodyWatchTest : public testing::Test {
protected:
    // Looked up at each call instead of being kept, so it always belongs to the scene that is
    // current then.
    static ServiceViews& Views() { return *Scene::Current().Find<ServiceViews>(); }

    int Counted() const { return run->Log().Body().CountedFrames(); }

    /// Runs so many frames, looking on.
    void Play(int frames) {
        // The condition counts its own calls: with 30 it is false 30 times and true on the next,
        // so the exact sums in the tests rely on one check per frame.
        int left = frames;
        ASSERT_TRUE(run->PlayUntil([&] { return left-- <= 0; }, PlayStyle::HandsOff)) << run->Trouble();
    }

    void Tap(std::string_view button) {
        const Button* found = Finger::FindPressable(button);
        ASSERT_NE(found, nullptr) << button;
        const Vec2 point = found->Object().Get<UiRect>().Center();
        run->Game().PressPointer(point);
        run->Game().ReleasePointer(point);
    }

    TemporaryFolder folder;
    // Declared after the folder, so the playthrough is destroyed before the folder that holds its
    // data.
    std::optional<Playthrough> run{PlaythroughSettings{.DataFolder = folder.Path(), .Seed = 3}};
};

TEST_F(BodyWatchTest, CountsNoFrameWhileTheSettingsWindowCoversTheGameAndTheBannerDoesNot) {
    // Waiting for a first counted frame makes sure that counting has begun, or an unchanged count
    // later would prove nothing.
    ASSERT_TRUE(run->PlayUntil([this] { return Views().ShowsBanner() && Counted() > 0; })) << run->Trouble();
    const int steered = Counted();
    Play(30);
    const int beforeOpening = Counted();
    EXPECT_EQ(beforeOpening, steered + 30) << "every frame in view counts, under the banner too";

    Tap("Settings");
    Play(60);
    EXPECT_EQ(Counted(), beforeOpening);

    Tap("Close");
    Play(30);
    EXPECT_EQ(Counted(), beforeOpening + 30);
    EXPECT_TRUE(Views().ShowsBanner());
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(BodyWatchTest, CountsNoFrameWhileAnAdIsLoadingOrShowing) {
    ASSERT_TRUE(run->PlayUntil([this] { return AdsManager::Instance->isVideoInterstitialAdLoaded() && Counted() > 0; }))
        << run->Trouble();
    const int beforeAd = Counted();
    AdsManager::Instance->ShowVideoInterstitialAd();
    // Through the overlay that covers the wait, and the ad until it is answered.
    std::optional<int> countedUnderAd;
    // The ad is over only once it has been seen, so the wait before it appears doesn't end the
    // run. The count is renewed while the ad shows, and its last value covers the loading as well.
    const auto adIsOver = [&] {
        if (Views().ShowsAd()) countedUnderAd = Counted();
        return countedUnderAd && !Views().ShowsAd();
    };
    ASSERT_TRUE(run->PlayUntil(adIsOver, PlayStyle::HandsOff)) << run->Trouble();
    EXPECT_EQ(countedUnderAd, beforeAd);

    // Read afresh, since frames may have counted between the last one under the ad and the end of
    // the run.
    const int afterAd = Counted();
    Play(30);
    EXPECT_EQ(Counted(), afterAd + 30);
}

TEST_F(BodyWatchTest, CountsTheFramesInWhichTheRunnerIsSteeredUnderAShopsSheet) {
    // The tutorial sends the runner to his shop, which opens its sheet as he steps onto the spot.
    const auto& shop = Tornel::Bootstrap::GetSystem<PlayerImprovementsSystem>();
    ASSERT_TRUE(run->PlayUntil([&] { return shop.ScreenIsOpen(); })) << run->Trouble();
    Play(30);
    ASSERT_TRUE(shop.ScreenIsOpen());
    const Vec2 canvas = Scene::Current().CanvasSize;
    // Tests what a touch would hit at that point, so a sheet lying over the stick's area makes it
    // false, as does a point with no element.
    const auto reachesStick = [](Vec2 point) {
        const SceneObject* element = PointerRouter::ElementAt(point);
        return element != nullptr && element->Find<EventTriggerActionsHub>() != nullptr;
    };
    ASSERT_FALSE(reachesStick(canvas * Vec2(0.5f, 0.25f))) << "the sheet covers the bottom of the screen";
    const Vec2 city = canvas * Vec2(0.5f, 0.75f);
    ASSERT_TRUE(reachesStick(city));

    const int before = Counted();
    const Vec3 from = GameView::BodyPosition();
    // The finger stays down through the loop, and Play adds no steering of its own, so this drag
    // alone moves him.
    run->Game().PressPointer(city);
    run->Game().MovePointer(city + Vec2(0, 60));
    int underSheet = 0;
    // Steps one frame at a time until the sheet closes, and counts the frame in which it does. The
    // cap of 600 keeps a sheet that stays open from looping forever.
    for (; shop.ScreenIsOpen() && underSheet < 600; ++underSheet) Play(1);
    const float walked = glm::length(TransformExtensions::XZ(GameView::BodyPosition() - from));
    run->Game().ReleasePointer(city + Vec2(0, 60));

    EXPECT_GE(underSheet, 10);
    EXPECT_EQ(Counted(), before + underSheet) << "every frame in which the stick steered him under the sheet counts";
    EXPECT_GT(walked, 0.5f);
    EXPECT_EQ(Errors::Count(), 0);
}

}  // namespace
}  // namespace Cinder
