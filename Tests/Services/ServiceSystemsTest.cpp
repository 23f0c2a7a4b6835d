/*
 * Runs the analytics, network, coin and review systems inside a started game whose outside
 * services are scripted. A test adds the system it needs while the game starts, triggers it, and
 * then reads the preferences, wallet, time scale or recorded events. The waits are chosen around
 * the systems' own delays, so they have to change together with those.
 */
#include "Engine/UI/Button.h"
#include "RateUsSystem.h"
#include "Scripts/Components/TriggersCollider.h"
#include "Scripts/GameTest.h"
#include "Scripts/Systems/Game/Services/AnalyticsSystem.h"
#include "Scripts/Systems/Game/Services/InternetCheckSystem.h"
#include "Scripts/Systems/Game/Services/NoAdsBuySystem.h"
#include "Services/ReadyAds.h"

namespace Cinder {
namespace {

using Tornel::Bootstrap;
using ServiceSystemsTest = GameTest;

TEST_F(ServiceSystemsTest, TutorialStepsAndTheFirstStepIntoABuildingAreReported) {
    StartGame([this] { AddSystem<AnalyticsSystem>(); });
    EXPECT_EQ(Preferences().GetInt("FirstGameSaveKey"), 1);
    AnalyticsSystem::Instance->TutorialStepStart("Fire");
    AnalyticsSystem::Instance->TutorialStepComplited("Fire");

    // Each call makes a new door with the same key, so only the stored preference can keep a later
    // entry from being reported.
    const auto enter = [](const char* tag) {
        auto& trigger = TheScene().Create("Door").Add<TriggersCollider>();
        trigger._key = "Door";
        SceneObject& body = TheScene().Create("Body");
        body.Tag = tag;
        trigger.OnTriggerEnter(body);
    };
    enter("Helper");
    EXPECT_FALSE(Preferences().HasKey("Door"));
    enter("Player");
    // The key has to survive the kill: the player's entry after it adds no second "In_Building".
    KillAndRestartGame();
    enter("Player");
    EXPECT_EQ(analytics->Names,
              (std::vector<std::string>{"Tutorial_Start_Fire", "Tutorial_Complited_Fire", "In_Building"}));
}

TEST_F(ServiceSystemsTest, TheGameStandsStillWhileTheNetworkIsMissing) {
    Ref<SceneObject> popup;
    Ref<Button> retry;
    StartGame([&] {
        auto& guard = AddSystem<InternetCheckSystem>();
        guard.noInternetPopup = popup = TheScene().Create("Popup");
        guard.retryButton = retry = popup->Add<Button>();
    });
    const auto expectStopped = [&](bool stopped) {
        EXPECT_EQ(popup->IsActive(), stopped);
        EXPECT_EQ(Time::Scale(), stopped ? 0 : 1);
    };
    // Recovery is noticed within 5.1 seconds although game time stands still, so the guard cannot
    // wait in scaled time. The last round leaves the network missing for the retry button.
    for (const bool online : {false, true, false}) {
        network->Online = online;
        RunSeconds(5.1f);
        expectStopped(!online);
    }

    retry->OnPointerClick();
    expectStopped(true);
    network->Online = true;
    retry->OnPointerClick();
    expectStopped(false);

    Time::SetScale(0);
    RunSeconds(11);
    EXPECT_EQ(Time::Scale(), 0) << "an ad's pause is not the guard's to end";
}

TEST_F(ServiceSystemsTest, TheCoinButtonPaysOnlyForItsOwnRewardedAd) {
    ads->Unavailable = {AdFormat::Rewarded};
    StartGame([this] {
        AddBareAdsManager();
        AddSystem<NoAdsBuySystem>();
    });
    RunSeconds(AdPreloadSeconds);
    const int money = Saved().Wallet.Money();
    const auto press = [this](void (ScriptedAds::*end)()) {
        Bootstrap::GetSystem<NoAdsBuySystem>().RewardCoins();
        RunSeconds(AdDisplaySeconds);
        (*ads.*end)();
    };

    // With no rewarded ad to be had, the button shows an interstitial. Watching it pays nothing,
    // and no claim is left for a later completed ad to pay.
    press(&ScriptedAds::Watch);
    EXPECT_EQ(ads->Shown, std::vector{AdFormat::Interstitial});
    AdsManager::OnRewardedAdCompletedEvent->Raise();
    EXPECT_EQ(Saved().Wallet.Money(), money);

    ads->Unavailable.clear();
    // Nothing is loaded yet, so this call only requests the ad that the next press shows.
    AdsManager::Instance->ShowRewardedAd();
    RunSeconds(AdDisplaySeconds);
    press(&ScriptedAds::CloseEarly);
    press(&ScriptedAds::Watch);
    // The press closed early is not paid later either: the gain is 100, not 200.
    EXPECT_EQ(Saved().Wallet.Money(), money + 100);
}

struct ScriptedReview final : ReviewClient {
    void RequestReviewFlow(std::function<void(const RequestResult&)> onAnswer) override {
        Answer = std::move(onAnswer);
    }
    // Completes before returning, with the error the test has set or with none.
    void LaunchReviewFlow(const ReviewInfo& info, Completion onComplete) override {
        Launched = info.Token;
        onComplete(LaunchError);
    }

    std::function<void(const RequestResult&)> Answer;
    std::string Launched;
    std::optional<ServiceError> LaunchError;
};

TEST_F(ServiceSystemsTest, OnlyAReviewFlowThatRunsToItsEndCounts) {
    const auto store = std::make_shared<ScriptedReview>();
    settings.Services.Review = store;
    Restart();
    StartGame([this] { AddSystem<RateUsSystem>(); });
    const auto review = [&](const ReviewClient::RequestResult& answer, std::optional<ServiceError> launchError) {
        *store = {};
        store->LaunchError = std::move(launchError);
        Bootstrap::GetSystem<RateUsSystem>().ShowRateMe();
        RunSeconds(9.9f);
        // The client was emptied above, so an answer here could only come from a request made too
        // early. One second later, at 10.9, it must be there.
        EXPECT_FALSE(store->Answer);
        RunSeconds(1);
        store->Answer(answer);
        RunFrames(3);
        return Preferences().HasKey("ApplicationWasRated");
    };

    // A failed request and a failed launch store no key, and the next call asks again; only a
    // completed launch counts as rated.
    EXPECT_FALSE(review(ServiceError{}, std::nullopt));
    EXPECT_FALSE(review(ReviewInfo{"first"}, ServiceError{}));
    EXPECT_TRUE(review(ReviewInfo{"second"}, std::nullopt));
    EXPECT_EQ(store->Launched, "second");
}

}  // namespace
}  // namespace Cinder
