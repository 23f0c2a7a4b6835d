/*
 * Runs the shipped scenes with the local consent, ad and analytics services, and tries the rating
 * dialog on its own. Only the clock and the network are replaced for the shipped scenes, so
 * consent forms, banners and ads are real views that the tests tap. The usual path is to answer
 * the consent form, wait for the game scene, ask for an ad, and check pause state, game time and
 * rewards.
 */
#include <fstream>

#include "AdsManager.h"
#include "Content/Interface/ServiceScreens.h"
#include "Content/Interface/ServiceViews.h"
#include "Content/Scenes.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Platform/Local/HouseAds.h"
#include "Platform/Local/LocalConsent.h"
#include "RateUsController.h"
#include "RewardedOffer.h"
#include "Scripts/Systems/Game/Services/InternetCheckSystem.h"
#include "StarsController.h"
#include "Support/ApplicationTest.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {
namespace {

/// The shipped scenes with the local services, as a player gets them.
class ShippedServicesTest : public ApplicationTest {
protected:
    ShippedServicesTest() {
        settings.Services = {.Clock = clock, .Network = network};
        settings.Scenes = ShippedScenes();
        Restart();
    }

    static ServiceViews& Views() { return *TheScene().Find<ServiceViews>(); }

    void ConsentAndPlay() {
        RunSeconds(0.2f);
        Tap(*Views().AllowButton);
        RunSeconds(3);
    }

    void AwaitAd() {
        // Held as a Ref of its own, so that the condition can be asked frame after frame.
        const Ref<ServiceViews> views = Views();
        ASSERT_TRUE(RunUntil([views] { return views->ShowsAd(); }, 3));
    }

    int LoggedEvents(std::string_view text) const {
        std::ifstream file(settings.DataFolder / "analytics.jsonl");
        int count = 0;
        // Adds one for a line that contains the text, however often it occurs there. A file that
        // cannot be opened counts as 0.
        for (std::string line; std::getline(file, line);) count += line.find(text) != std::string::npos;
        return count;
    }
};

TEST_F(ShippedServicesTest, TheFormShowsOnceAndEveryStartEndsWithTheBanner) {
    RunSeconds(5);
    EXPECT_TRUE(Views().ShowsConsentForm());
    EXPECT_EQ(TheScene().LoadedIndex(), LoadingSceneIndex);
    Tap(*Views().RefuseButton);
    RunSeconds(5);
    EXPECT_EQ(TheScene().LoadedIndex(), GameSceneIndex);
    EXPECT_FALSE(application->IsPaused());
    EXPECT_TRUE(Views().ShowsBanner());
    EXPECT_EQ(LoggedEvents(R"("ad_format":"BannerAd","value":0.0)"), 1);

    KillAndRestart();
    // The default of -1 tells a missing answer from a refusal, which is stored as 0.
    EXPECT_EQ(Preferences().GetInt(LocalConsent::AnswerKey, -1), 0);
    AwaitAd();
    EXPECT_FALSE(Views().ShowsConsentForm());
    Tap(*Views().SkipButton);
    // Both buttons are pressed before the count-down is over, and neither may close this ad.
    Tap(*Views().ContinueButton);
    EXPECT_TRUE(Views().ShowsAd()) << "only a rewarded ad can be closed early";
    RunSeconds(HouseAds::CountdownSeconds);
    Tap(*Views().ContinueButton);
    RunSeconds(5);
    EXPECT_FALSE(application->IsPaused());
    EXPECT_TRUE(Views().ShowsBanner());
}

TEST_F(ShippedServicesTest, ARewardedAdHoldsTheGameAndPaysOnlyWhenWatched) {
    ConsentAndPlay();
    RewardedOffer offer;
    int rewards = 0;
    offer.Show([&rewards] { ++rewards; });
    AwaitAd();
    const double gameTime = Time::Now();
    application->SetInBackground(true);
    // Game time must stand still through 10 s in the background and 2.5 s in front, because coming
    // back to the foreground must not end the pause that the ad holds.
    RunSeconds(10);
    application->SetInBackground(false);
    RunSeconds(2.5f);
    EXPECT_EQ(Time::Now(), gameTime);
    Tap(*Views().SkipButton);
    RunFrames(3);
    EXPECT_FALSE(application->IsPaused());
    EXPECT_EQ(rewards, 0);

    offer.Show([&rewards] { ++rewards; });
    AwaitAd();
    RunSeconds(HouseAds::CountdownSeconds + 0.1f);
    Tap(*Views().ContinueButton);
    EXPECT_EQ(rewards, 1);
}

TEST_F(ShippedServicesTest, OfTwoAdsAskedForAtOnceOneShowsAndTheGameGoesOn) {
    ConsentAndPlay();
    AdsManager::Instance->ShowRewardedAd();
    AdsManager::Instance->ShowVideoInterstitialAd();
    AwaitAd();
    // Closing one ad has to be enough. A second pause or time scale left behind by the other
    // request would keep the game frozen.
    Tap(*Views().SkipButton);
    EXPECT_FALSE(application->IsPaused());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ShippedServicesTest, AnOfflineStartStandsStillUntilARetryFindsTheNetwork) {
    network->Online = false;
    ConsentAndPlay();
    EXPECT_EQ(Time::Scale(), 0);
    network->Online = true;
    // Only the retry is pressed between the two checks, and time must run again at once, without a
    // frame in between.
    Tap(*Tornel::Bootstrap::GetSystem<InternetCheckSystem>().retryButton);
    EXPECT_EQ(Time::Scale(), 1);
    RunSeconds(2);
    EXPECT_TRUE(Views().ShowsBanner());
}

class RatingDialogTest : public ApplicationTest {
protected:
    void Build() {
        TheScene().Build([this] { dialog = BuildRatingDialog(); });
        dialog->_googlePlaylink = "https://store.example/game";
    }

    bool Opens() {
        dialog->ShowRateUs();
        RunSeconds(1);
        return dialog->_rateUsPanel->IsActive();
    }

    // Stars are numbered from one, and a number out of range throws instead of reading past the
    // list.
    Button& Star(int number) const { return *dialog->_starsController->_stars.at(number - 1); }

    Ref<RateUS::RateUsController> dialog;
};

TEST_F(RatingDialogTest, OpensThreeTimesAtMostAndNeedsAStar) {
    Build();
    for (int time = 0; time < 3; ++time) {
        ASSERT_TRUE(Opens());
        // Pressed without a star, this must not count as a rating. The choice can then be lowered
        // from four to two, which empties star 3 again, and closing stores no answer, so the key
        // is still missing at the end.
        Tap(*dialog->_rateUsButton);
        Tap(Star(4));
        Tap(Star(2));
        EXPECT_EQ(Star(2).Image().Alpha(), 1);
        EXPECT_EQ(Star(3).Image().Alpha(), 0);
        Tap(*dialog->_clouseButton);
    }
    EXPECT_FALSE(Opens());
    EXPECT_FALSE(Preferences().HasKey("RATE_US_KEY"));
}

TEST_F(RatingDialogTest, FromFourStarsOnTheStorePageOpens) {
    // Three stars open no page and four open one. Since the first round adds nothing to `Opened`,
    // the second can expect a total of exactly 1. Both end with thanks, and a rating given keeps
    // the dialog from opening again.
    for (const auto& [stars, pages] : {std::pair{3, 0}, {4, 1}}) {
        Restart();
        Preferences().DeleteKey("RATE_US_KEY");
        Build();
        ASSERT_TRUE(Opens());
        Tap(Star(stars));
        Tap(*dialog->_rateUsButton);
        EXPECT_EQ(browser->Opened.size(), pages);
        EXPECT_TRUE(dialog->_thanksText->Object().IsActiveInScene());
        Tap(*dialog->_clouseButton);
        EXPECT_FALSE(Opens());
    }
}

}  // namespace
}  // namespace Cinder
