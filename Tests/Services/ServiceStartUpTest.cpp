/*
 * Starts the social, cloud and analytics services through their components and checks what the
 * game, the event log and the warnings show when a service works, is late or fails. A test that
 * needs other clients puts them into the settings and restarts, since the fixture has already
 * started an application by then. The worker tests at the end check that the dependency check
 * finishes both while the game runs and when it quits at once.
 */
#include <fstream>

#include "FacebookInitializator.h"
#include "InitFB.h"
#include "InitializeCloudServices.h"
#include "Platform/Services/CloudClient.h"
#include "Services/ReadyAds.h"
#include "Support/ApplicationTest.h"
#include "Support/LogCapture.h"

namespace Cinder {
namespace {

/// Stalls until the test lets it finish.
struct ScriptedSocial final : SocialClient {
    bool IsInitialized() const override { return Initialized; }
    void ActivateApp() override { Events.emplace_back("activated"); }

    // Keeps both callbacks and calls neither, so the test decides when start-up completes and when
    // the game is hidden.
    void Initialize(std::function<void()> onComplete, std::function<void(bool)> onHideGame) override {
        Complete = std::move(onComplete);
        SetGameShown = std::move(onHideGame);
    }

    void LogAppEvent(std::string_view name, std::optional<float>, const EventParameters&) override {
        Events.emplace_back(name);
    }

    bool Initialized = false;
    std::function<void()> Complete;
    std::function<void(bool)> SetGameShown;
    std::vector<std::string> Events;
};

// Reports its error from inside Initialize, before that call returns.
struct FailingCloud final : CloudClient {
    void Initialize(const CloudOptions& options, std::function<void(std::exception_ptr)> onComplete) override {
        onComplete(std::make_exception_ptr(std::runtime_error("No cloud for " + options.EnvironmentName)));
    }
};

using ServiceStartUpTest = ApplicationTest;

TEST_F(ServiceStartUpTest, APaidImpressionReachesTheEventLog) {
    TheScene().Create("Social").Add<FacebookInitializator>();
    AdsManager& manager = AddBareAdsManager();
    manager.rewardedAdUnitId = "unit";
    RunSeconds(AdPreloadSeconds);
    manager.ShowRewardedAd();
    RunSeconds(AdDisplaySeconds);
    // The amount is in millionths: 1'500'000 must come out as 1.5, both as the value and as the
    // sum.
    ads->Pay({1'500'000, "EUR"});

    std::ifstream file(settings.DataFolder / "analytics.jsonl");
    std::string last;
    // Other events may have been logged before, so only the last line is compared.
    for (std::string line; std::getline(file, line);) last = line;
    EXPECT_EQ(last, R"({"time":"2024-03-15T12:00:02","service":"social","name":"ad_impression","parameters":{)"
                    R"("ad_platform":"AdMob","ad_source":"Google","ad_unit_name":"unit",)"
                    R"("ad_format":"RewardedAdUnitAd","value":1.5,"currency":"EUR"},"value_to_sum":1.5})");
}

TEST_F(ServiceStartUpTest, ImpressionsBeforeTheSocialClientIsReadyAreDropped) {
    const auto social = std::make_shared<ScriptedSocial>();
    settings.Services.Social = social;
    Restart();
    const LogCapture log;
    auto& reporter = TheScene().Create("Social").Add<FacebookInitializator>();
    RunFrames(1);
    reporter.AdImpressionEvent({1, "USD"}, "unit", "BannerAd");
    EXPECT_EQ(log.Count("FB not initialized yet!"), 1);

    // The flag must be set before completing: a completion that finds the client uninitialised
    // logs a failure instead, as the next test shows. The dropped impression is not sent
    // afterwards, so activation remains the only event.
    social->Initialized = true;
    social->Complete();
    EXPECT_EQ(social->Events, std::vector<std::string>{"activated"});

    social->SetGameShown(false);
    EXPECT_EQ(Time::Scale(), 0);
    social->SetGameShown(true);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ServiceStartUpTest, FailuresAreOnlyLogged) {
    settings.Services.Social = std::make_shared<ScriptedSocial>();
    settings.Services.Cloud = std::make_shared<FailingCloud>();
    analytics->Status = DependencyStatus::UnavailableOther;
    Restart();
    const LogCapture log;
    SceneObject& object = TheScene().Create("StartUp");
    object.Add<FacebookInitializator>();
    object.Add<InitializeCloudServices>();
    const auto& check = object.Add<InitFB>();
    RunFrames(1);
    // Completes with Initialized still false, and after the frame in which the other two failed,
    // which puts this message last.
    static_cast<ScriptedSocial&>(*settings.Services.Social).Complete();

    EXPECT_EQ(check.App(), nullptr);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"No cloud for production",
                                                   "Could not resolve all Firebase dependencies: UnavailableOther",
                                                   "Failed to Initialize the Facebook SDK"}));
}

/// These use the real worker, and are what ThreadSanitizer runs.
class WorkerThreadTest : public ApplicationTest {
protected:
    InitFB& StartCheck() {
        // With no client in the settings, the platform supplies its own.
        settings.Services.Analytics = nullptr;
        Restart();
        auto& check = TheScene().Create("StartUp").Add<InitFB>();
        RunFrames(1);
        return check;
    }
};

TEST_F(WorkerThreadTest, StoresTheApplicationObjectWhileTheGameRuns) {
    const InitFB& check = StartCheck();
    AnalyticsClient& client = *Platform::Services().Analytics;
    client.LogEvent("Meanwhile");
    RunFrames(5);
    client.CheckAndFixDependencies([](DependencyStatus) {});  // Returns only when the first check has ended.
    EXPECT_EQ(check.App(), &client.DefaultApp());
}

TEST_F(WorkerThreadTest, HasEndedWhenTheGameHasQuitAtOnce) {
    StartCheck();
    bool ran = false;
    // The callback writes to a local variable, so it must have run by the time Quit returns.
    Platform::Services().Analytics->CheckAndFixDependencies([&ran](DependencyStatus) { ran = true; });
    Quit();
    EXPECT_TRUE(ran);

    // Each restart ends the previous game one frame after its check began, which repeats the quick
    // quit.
    for (int start = 0; start < 20; ++start) StartCheck();
}

}  // namespace
}  // namespace Cinder
