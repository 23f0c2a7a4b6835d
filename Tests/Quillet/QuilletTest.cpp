/*
 * Plays whole launches of an app with the Quillet components and checks what each leaves in
 * settings, preferences, notification schedule, log and analytics. StartAt is one launch: it sets
 * the clock, restarts, builds the root object with its components and runs a few frames. The tests
 * call it repeatedly within one case, so the preferences and the schedule carry over from launch
 * to launch, and later expectations depend on the earlier ones. The captured log also grows across
 * launches, which is why some loops clear it first.
 */
#include "Platform/Local/LocalNotifications.h"
#include "Quillet/ConfRevenues.h"
#include "Quillet/NotificationController.h"
#include "Quillet/OpenEventScript.h"
#include "Quillet/PlaytimeAchivements.h"
#include "Quillet/QuilletInternalBehaviour.h"
#include "Quillet/QuilletSettings.h"
#include "Quillet/Settings.h"
#include "Support/ApplicationTest.h"
#include "Support/LogCapture.h"

namespace Cinder::Quillet {
namespace {

using namespace std::chrono_literals;
using Days = std::chrono::days;

class QuilletTest : public ApplicationTest {
protected:
    static constexpr auto today = StartOfDay(StartTime);

    void StartAt(DateTime time, const std::string& notificationTime = "20:00") {
        clock->Set(time);
        Restart();
        SceneObject& root = TheScene().Create("Quillet");
        // The loaded settings are copied before the time is replaced, so the object that Load
        // returned keeps its own time for the next start.
        auto layerSettings = std::make_shared<QuilletSettings>(*QuilletSettings::Load());
        layerSettings->pushNotificationTime = notificationTime;
        root.Add<QuilletInternalBehaviour>().quilletSettings = layerSettings;
        root.Add<NotificationController>().NotificationSettings = NotificationSettings::Load();
        root.Add<OpenEventScript>();
        root.Add<PlaytimeAchivements>();
        RunFrames(4);
    }

    static auto Schedule() { return dynamic_cast<LocalNotifications&>(*Platform::Services().Notifications).Schedule(); }

    /// When the notification stored under a day's key fires.
    static DateTime FireTime(int day) {
        // Two lookups: the preference under the day's key holds a notification id, and the id
        // finds the entry in the schedule. An id that is not scheduled fails here and not in the
        // comparison.
        return Schedule().at(Preferences().GetInt(fmt::format("orgcindertowngame_channel_{}", day))).Content.FireTime;
    }

    void PlayMinutes(int minutes) {
        // One minute is 61 * 4 = 244 steps of the longest frame, so PlayMinutes(4) makes 976
        // steps.
        for (int frame = 0; frame < minutes * 61 * 4; ++frame) application->Step(Time::LongestFrame);
    }

    std::vector<double> Milestones() const {
        std::vector<double> minutes;
        for (const auto& parameters : analytics->Parameters) minutes.push_back(parameters.at(0).Value);
        return minutes;
    }

    LogCapture log;
};

TEST_F(QuilletTest, TheFirstStartMakesTheSettingsAndLaterOnesReadThem) {
    StartAt(StartTime);
    EXPECT_TRUE(*Settings::IsFirstRun);
    EXPECT_EQ(log.Count("<color=#00FF00>[Quillet SDK] QuilletSDK initialized!</color>"), 1);

    // Changing the stored value between two starts shows that the second one reads it: sound stays
    // off, vibration keeps its default, and the start date is still the first day although the
    // clock is five days on.
    Preferences().SetInt("sound", 0);
    StartAt(StartTime + Days(5));
    EXPECT_FALSE(*Settings::IsFirstRun);
    EXPECT_FALSE(*Settings::SoundIsActive);
    EXPECT_TRUE(*Settings::VibrationIsActive);
    EXPECT_EQ(Settings::GetStartGameDate(), today);
}

TEST_F(QuilletTest, DoesNotStartBelowAnotherObject) {
    TheScene().Create("Parent").AddChild("Quillet").Add<QuilletInternalBehaviour>();
    RunFrames(4);
    expectedErrors = 1;
    // The missing key shows that the refused start never got as far as writing the settings.
    EXPECT_FALSE(Preferences().HasKey("vibro"));
}

TEST_F(QuilletTest, SchedulesOneMessageADayAndNoneTwice) {
    StartAt(today + 19h);
    // At 19:00 the 20:00 message of the same day is still ahead, so the keys begin with day 0.
    for (const int day : {0, 1, 2}) EXPECT_EQ(FireTime(day), today + Days(day) + 20h);
    const auto first = Schedule();
    StartAt(today + 19h);
    EXPECT_EQ(Schedule(), first);

    // At 21:00 the time 9:05 has passed, so the keys run from 1 to 3, counted from this start: day
    // 1 fires on today + 11 days. There are still three entries, so the earlier ones are gone.
    StartAt(today + Days(10) + 21h, "9:05");
    EXPECT_EQ(Schedule().size(), 3);
    for (const int day : {1, 2, 3}) EXPECT_EQ(FireTime(day), today + Days(10 + day) + 9h + 5min);
}

TEST_F(QuilletTest, SkipSchedulesNothingAndAWrongTimeEndsTheStartUp) {
    StartAt(StartTime, "SKIP");
    // A blank counts as empty, and anything but exactly one colon is a format error. An empty
    // part, trailing letters and an hour beyond 23 share the last message.
    const std::pair<const char*, const char*> cases[] = {{" ", "Notification time is empty"},
                                                         {"2000", "Notification time format is not valid"},
                                                         {"20:00:00", "Notification time format is not valid"},
                                                         {"20:", "not a number"},
                                                         {"8pm:00", "not a number"},
                                                         {"24:00", "not a number"}};
    // This belongs to the SKIP start above and must come before the loop clears the log: skipping
    // still completes the start-up.
    EXPECT_EQ(log.Count("initialized!"), 1);
    for (const auto& [time, message] : cases) {
        log.Lines.clear();
        StartAt(StartTime, time);
        expectedErrors = 1;
        EXPECT_EQ(log.Count(message), 1) << time;
        EXPECT_EQ(log.Count("initialized!"), 0) << time;
    }
    EXPECT_TRUE(Schedule().empty());
}

TEST_F(QuilletTest, OnlyAReturnOneWholeDayLaterIsRetention) {
    // The offsets are from StartTime, not from the previous start: 23 hours are no whole day yet,
    // 25 are one, 49 are two, and -25 is a clock that was set back.
    for (const auto& [since, lines] : {std::pair{0h, 0}, {23h, 0}, {25h, 1}, {49h, 0}, {-25h, 0}}) {
        log.Lines.clear();
        StartAt(StartTime + since);
        EXPECT_EQ(log.Count("Retention event tracked"), lines) << since.count();
    }
}

TEST_F(QuilletTest, MilestonesCountGameTimeAcrossKillsAndAreSentOnce) {
    StartAt(StartTime);
    PlayMinutes(4);
    EXPECT_EQ(Milestones(), (std::vector<double>{1, 2, 3}));
    // At scale 0 the steps add no game time, so the stored value below is four minutes, 240
    // seconds, and not six.
    Time::SetScale(0);
    PlayMinutes(2);

    KillAndRestart();
    EXPECT_EQ(Preferences().GetInt("PLAY_TIME_KEY"), 240);
    StartAt(StartTime);
    PlayMinutes(1);
    // One more minute takes 240 seconds past five minutes. The first three milestones are not sent
    // again after the restart.
    EXPECT_EQ(Milestones(), (std::vector<double>{1, 2, 3, 5}));

    Restart();
    // The count jumps to 1140 seconds, so one minute more reaches 20. The milestones passed over,
    // 10 and 15, are sent as well and in rising order.
    Preferences().SetInt("PLAY_TIME_KEY", 19 * 60);
    StartAt(StartTime);
    PlayMinutes(1);
    EXPECT_EQ(Milestones(), (std::vector<double>{1, 2, 3, 5, 10, 15, 20}));
    EXPECT_EQ(analytics->Count("Playtime_"), 7);
}

TEST(ConfRevenuesTest, KeepsTheAssetsOrderAndPrefersKnownValues) {
    const auto& casual = ConfRevenues::revenues_HC();
    const auto& idle = ConfRevenues::revenues_IDLE();
    ASSERT_EQ(casual.size(), 576);
    ASSERT_EQ(idle.size(), 519);
    EXPECT_EQ(casual[3].country + casual[3].placement, "USfull");
    EXPECT_EQ(casual[3].revenue, 0.02896636f);
    EXPECT_EQ(casual[4].revenue, casual[7].revenue) << "both are placeholders";
    EXPECT_EQ(std::ranges::max(idle, {}, &ConfRevenueItem::revenue).country, "ZM");
}

}  // namespace
}  // namespace Cinder::Quillet
