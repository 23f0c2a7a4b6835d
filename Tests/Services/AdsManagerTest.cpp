/*
 * Runs the ad manager against scripted ads and consent, through which a test can refuse a load,
 * finish an ad, close it early or make it fail. The manager gets its unit ids, preloads in stages
 * from its first frame on, and is then asked for an ad that the test ends through the script.
 * Payment is followed either through the completed event, which raises the fixture's reward count,
 * or through an offer's own callback.
 */
#include "RewardedOffer.h"
#include "Services/ReadyAds.h"
#include "Support/ApplicationTest.h"
#include "Support/LogCapture.h"

namespace Cinder {
namespace {

using Strings = std::vector<std::string>;

class AdsManagerTest : public ApplicationTest {
protected:
    // The manager starts only with the next frame, so the ids set here are in place before its
    // first request.
    AdsManager& Add() {
        AdsManager& manager = AddBareAdsManager();
        manager.bannerAdUnitId = "banner";
        manager.rewardedAdUnitId = "rewarded";
        manager.videoInterstitialAdUnitId = "video";
        manager.appOpenAdUnitId = "open";
        AdsManager::OnRewardedAdCompletedEvent->Add([this] { ++rewards; });
        return manager;
    }

    AdsManager& AddReady() {
        AdsManager& manager = Add();
        RunSeconds(AdPreloadSeconds);
        return manager;
    }

    int rewards = 0;
    LogCapture log;
};

TEST_F(AdsManagerTest, LoadsInStagesOnceConsentIsGiven) {
    consent->Given = false;
    const AdsManager& manager = Add();
    RunSeconds(0.9f);
    EXPECT_EQ(consent->Requests.size(), 1);
    // The app-open ad is requested first, the banner by 1.9 seconds and the other two by 2.2,
    // which is AdPreloadSeconds.
    EXPECT_EQ(ads->RequestedUnits, Strings{"open"});
    RunSeconds(1);
    EXPECT_EQ(ads->RequestedUnits, (Strings{"open", "banner"}));
    EXPECT_TRUE(ads->HeldBanner()->Loaded);
    EXPECT_FALSE(ads->HeldBanner()->Visible);
    RunSeconds(0.3f);
    EXPECT_EQ(ads->RequestedUnits, (Strings{"open", "banner", "rewarded", "video"}));
    EXPECT_TRUE(manager.isRewardedAdLoaded());
}

TEST_F(AdsManagerTest, AConsentErrorMeansNoAdsForTheRun) {
    for (const auto step : {&ScriptedConsent::UpdateError, &ScriptedConsent::FormError}) {
        // Each round gets a fresh application and consent script, so the first error cannot carry
        // over. The log capture belongs to the fixture, so the counts below cover both rounds
        // together.
        Restart();
        *consent = {};
        consent->Given = false;
        *consent.*step = ServiceError{7, "Down"};
        EXPECT_FALSE(AddReady().isRewardedAdLoaded());
        EXPECT_TRUE(ads->RequestedUnits.empty());
    }
    EXPECT_EQ(log.Count("=============1111 : "), 5);
    EXPECT_EQ(log.Count("=============1111 : Start"), 1);
    EXPECT_EQ(log.Count("=============1111 : 7"), 1);
    EXPECT_EQ(log.Count("=============1111 : Over"), 1);
    EXPECT_EQ(log.Count("=============2222 : Down"), 1);
}

TEST_F(AdsManagerTest, TestModeAsksAgainAndUsesTheTestUnits) {
    AdsManager& manager = Add();
    manager.isShowTestAds = manager.showTestConsentForm = true;
    manager.consentFormTestDeviceHash = {"device"};
    RunFrames(1);
    const ConsentDebugSettings debug = consent->Requests.at(0).Debug.value();
    EXPECT_EQ(debug.TestDeviceHashedIds, Strings{"device"});
    EXPECT_EQ(debug.Geography, DebugGeography::EuropeanEconomicArea);
    EXPECT_EQ(ads->RequestedUnits, Strings{ads->TestUnitId(AdFormat::AppOpen)});
    for (const char* stage : {"ShowConsentForm", "Testing Start", "Testing End", "StartLoadingAds"}) {
        EXPECT_EQ(log.Count(fmt::format("============================={}=================================", stage)), 1);
    }
}

TEST_F(AdsManagerTest, ARewardedAdFollowsItsOverlayPaysOnceAndIsReplaced) {
    AdsManager& manager = AddReady();
    manager.ShowRewardedAd();
    // The overlay precedes the ad: at 0.4 seconds only the overlay is up, and by 0.6 the ad has
    // replaced it and used up the loaded one.
    RunSeconds(0.4f);
    EXPECT_TRUE(manager.adloading->IsActive());
    EXPECT_FALSE(ads->IsShowing());
    RunSeconds(0.2f);
    EXPECT_FALSE(manager.adloading->IsActive());
    EXPECT_FALSE(manager.isRewardedAdLoaded());
    ads->Watch();
    EXPECT_EQ(rewards, 1);
    // No frame has run since the ad ended, so its end itself must bring the replacement.
    EXPECT_TRUE(manager.isRewardedAdLoaded());
}

TEST_F(AdsManagerTest, AKindThatIsNotLoadedIsOnlyRequested) {
    ads->Unavailable = {AdFormat::Rewarded};
    AdsManager& manager = AddReady();
    EXPECT_EQ(log.Count("[AdMob] RewardedAd Load Failed: No fill"), 1);
    ads->Unavailable.clear();

    for (const auto show : {&AdsManager::ShowRewardedAd, &AdsManager::ShowRewardedInterstitialAd,
                            &AdsManager::ShowNonVideoInterstitialAd}) {
        // The first call finds nothing loaded and only requests the ad; the second shows it. Apart
        // from the refused rewarded ad, these kinds are not among the preloaded ones.
        for (const bool loaded : {false, true}) {
            (manager.*show)();
            RunSeconds(5.1f);
            ASSERT_EQ(ads->IsShowing(), loaded);
            EXPECT_FALSE(manager.adloading->IsActive());
        }
        ads->Watch();
    }
    // The rewarded and the rewarded interstitial ad pay once each; the plain interstitial pays
    // nothing.
    EXPECT_EQ(rewards, 2);
}

TEST_F(AdsManagerTest, AVideoStopsGameTimeUntilItEndsEitherWay) {
    AdsManager& manager = AddReady();
    // The second round can stop time only if the first has led to another video being loaded.
    for (const auto end : {&ScriptedAds::CloseEarly, &ScriptedAds::FailToShow}) {
        manager.ShowVideoInterstitialAd();
        RunSeconds(AdDisplaySeconds);
        EXPECT_EQ(Time::Scale(), 0);
        (*ads.*end)();
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(AdsManagerTest, WithoutAdsOnlyTheRewardedOnesShow) {
    AdsManager& manager = AddReady();
    manager.ShowBannerAd();
    EXPECT_TRUE(ads->HeldBanner()->Visible);
    manager.RemoveAds();
    EXPECT_EQ(Preferences().GetInt("removeads"), 1);

    manager.RequestRectBannerAd();
    for (const auto show : {&AdsManager::ShowBannerAd, &AdsManager::ShowRectBannerAd, &AdsManager::ShowOpenAppNew,
                            &AdsManager::ShowVideoInterstitialAd, &AdsManager::ShowNonVideoInterstitialAd}) {
        (manager.*show)();
    }
    // Checked before the rewarded ad is requested, because that one brings up the overlay itself.
    EXPECT_FALSE(manager.adloading->IsActive());
    manager.ShowRewardedAd();
    RunSeconds(6);
    EXPECT_EQ(ads->Shown, std::vector{AdFormat::Rewarded});
    EXPECT_FALSE(ads->HeldBanner()->Visible);
    EXPECT_FALSE(ads->HeldBanner(BannerSize::MediumRectangle)->Visible);
}

TEST_F(AdsManagerTest, ABannerClickMakesOneAppOpenAttemptPass) {
    AdsManager& manager = AddReady();
    ads->HeldBanner()->OnClicked.Raise();
    // The click uses up one attempt: the first shows nothing, the second shows the ad.
    for (const bool shows : {false, true}) {
        manager.ShowOpenAppNew();
        RunSeconds(0.2f);
        ASSERT_EQ(ads->IsShowing(), shows);
    }
    EXPECT_TRUE(manager.isShowingAd);
    ads->CloseEarly();
    EXPECT_FALSE(manager.isShowingAd);
    EXPECT_TRUE(manager.IsAppOpenAdAvailable());
}

TEST_F(AdsManagerTest, TheFirstManagerOutlivesALoadAndASecondOne) {
    const Ref<AdsManager> first = AddReady();
    Ref<AdsManager> second;
    // Scene 0 builds a manager of its own. The reference to it must end up empty, while the first
    // manager survives the load as the instance.
    TheScene().SetCatalog({[&second] { second = AddBareAdsManager(); }});
    TheScene().LoadNow(0);
    RunSeconds(AdPreloadSeconds);
    EXPECT_TRUE(first);
    EXPECT_EQ(AdsManager::Instance, first);
    EXPECT_FALSE(second);
}

TEST_F(AdsManagerTest, AnOfferWaitsForTheNextAdThatPaysAndIsPaidOnce) {
    AddReady();
    RewardedOffer offer;
    RewardedOffer other;
    std::string granted;
    const auto ask = [&](RewardedOffer& asker, const char* prize, void (ScriptedAds::*end)()) {
        asker.Show([&granted, prize] { granted += prize; });
        RunSeconds(AdDisplaySeconds);
        (*ads.*end)();
    };

    // A new request by the same offer replaces its waiting one, so "a" is lost. "b" waits until
    // the other offer's ad is watched, which pays "b" and then "c".
    ask(offer, "a", &ScriptedAds::CloseEarly);
    ask(offer, "b", &ScriptedAds::CloseEarly);
    EXPECT_EQ(granted, "");
    ask(other, "c", &ScriptedAds::Watch);
    EXPECT_EQ(granted, "bc");

    // Cancelling drops "d", and "b" is not paid a second time, so the next watched ad adds only
    // "e".
    ask(offer, "d", &ScriptedAds::CloseEarly);
    offer.Cancel();
    ask(other, "e", &ScriptedAds::Watch);
    EXPECT_EQ(granted, "bce");
}

}  // namespace
}  // namespace Cinder
