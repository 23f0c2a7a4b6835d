/*
 * Runs the whole application through frames, background stays, kills and restarts, and checks what
 * reached the stored preferences. A component that writes a mark at each of its callbacks shows
 * which of them ran and whether their marks were committed. The remaining tests cover the
 * platform's smaller parts on their own: the data folder, the screen layout, the readers of sizes,
 * dates and locales, and the event log. Those work on temporary folders or plain values and need
 * no running application.
 */
#include "Support/ApplicationTest.h"

#include <unistd.h>

#include <fstream>

#include "AllocationCounter/AllocationCounter.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Platform/DataFolder.h"
#include "Platform/Language.h"
#include "Platform/Local/EventLog.h"
#include "Platform/ScreenLayout.h"
#include "Platform/StartError.h"

namespace Cinder {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Stores a mark at each of its callbacks.
struct Diarist final : Component {
    // Counts up before storing, so the stored number is that of the frames run so far.
    void OnFrame() override { Platform::Preferences().SetInt("frames", ++Frames); }
    void OnPause(bool paused) override { Platform::Preferences().SetInt("paused", paused ? 1 : 0); }
    void OnQuit() override { Platform::Preferences().SetInt("quit", 1); }
    void OnDestroy() override { Platform::Preferences().SetInt("destroyed", 1); }

    int Frames = 0;
};

TEST_F(ApplicationTest, CommitsEachFrameAndAfterTheSceneHasEnded) {
    TheScene().Create("Diarist").Add<Diarist>();
    RunFrames(3);
    // A kill runs no closing callbacks, so only what the frames themselves committed is left.
    KillAndRestart();
    EXPECT_EQ(Preferences().GetInt("frames"), 3);
    EXPECT_FALSE(Preferences().HasKey("destroyed"));

    TheScene().Create("Diarist").Add<Diarist>();
    RunFrames(1);
    // An orderly end, in contrast to the kill above. The marks for quitting and destruction are
    // set after the last frame, so they survive only if a commit follows the end of the scene.
    application.reset();
    Restart();
    EXPECT_TRUE(Preferences().HasKey("quit"));
    EXPECT_TRUE(Preferences().HasKey("destroyed"));
}

TEST_F(ApplicationTest, TheBackgroundReleasesPointersCommitsAndHoldsAllButTheClock) {
    const auto& diarist = TheScene().Create("Diarist").Add<Diarist>();
    auto& button = UiRect::Create(Canvas::Create("Canvas").Object(), "Button", FillParent()).Object().Add<Button>();
    int clicks = 0;
    button.OnClick.Add([&clicks] { ++clicks; });
    RunFrames(1);
    const double realTime = Time::RealNow();

    // Leaves a press open on the button, which fills the canvas, for the background to end.
    application->PressPointer({500, 500});
    application->SetInBackground(true);
    // Reads the file through a second store, which sees only what has been committed and not what
    // the application merely holds.
    EXPECT_EQ(PreferenceStore(settings.DataFolder / "preferences.db").GetInt("paused"), 1);
    Tap(button);
    RunSeconds(10);
    // The ten seconds ran no frame and did not move the game's real time, while the platform's
    // clock went on.
    EXPECT_EQ(diarist.Frames, 1);
    EXPECT_EQ(Time::RealNow(), realTime);
    EXPECT_GE(Platform::Now(), StartTime + 10s);

    application->SetInBackground(false);
    // The press was ended on entering the background, so this release has nothing to complete and
    // must not click.
    application->ReleasePointer({500, 500});
    EXPECT_EQ(clicks, 0);
    Tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ApplicationTest, AnIdleFrameAllocatesNothing) {
    // The restart puts the emptied list of services to use, so the count below is of the frame
    // alone.
    settings.Services = {};
    Restart();
    // Lets buffers reach their size before the counting starts.
    RunFrames(2);
    const AllocationCounter allocations;
    RunFrames(60);
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(ApplicationTest, OpensOnlyHttpsAddresses) {
    for (const char* address : {"", "file:///etc/passwd", "http://a.example", "--help", "https://a.example"}) {
        Platform::OpenAddress(address);
    }
    // Comparing the whole list shows that the other addresses were dropped and that this one was
    // opened once.
    EXPECT_EQ(browser->Opened, std::vector<std::string>{"https://a.example"});
}

TEST(DataFolderTest, RefusesAFolderThatIsHeldOrCannotBeMade) {
    const TemporaryFolder folder;
    {
        // Holds the folder until the end of the block. A second holder is refused even within the
        // same process, and accepted once the first is gone.
        const DataFolder first(folder.Path());
        EXPECT_THROW(DataFolder{folder.Path()}, StartError);
    }
    EXPECT_NO_THROW(DataFolder{folder.Path()});

    // A plain file stands where a parent folder would be needed, so the folder cannot be created.
    std::ofstream(folder.Path() / "file") << "in the way";
    EXPECT_THROW(DataFolder{folder.Path() / "file" / "data"}, StartError);
}

TEST(DataFolderDeathTest, RefusesAReadOnlyFolder) {
    const TemporaryFolder folder;
    fs::permissions(folder.Path(), fs::perms(0555));
    // Runs in a child process, so giving up root there leaves the test program's own rights alone.
    // Root has to be given up because permission bits do not stop it from writing.
    const auto tryAsOrdinaryUser = [&folder] {
        constexpr uid_t nobody = 65534;
        if (geteuid() == 0 && setuid(nobody) != 0) _exit(2);
        try {
            const DataFolder data(folder.Path());
        } catch (const StartError& error) {
            // The death test matches its pattern against the error stream. As the child also exits
            // with 0 if no error came, this text is what decides.
            std::fputs(error.what(), stderr);
        }
        _exit(0);
    };
    EXPECT_EXIT(tryAsOrdinaryUser(), testing::ExitedWithCode(0), "Cannot write to the data folder");
}

TEST(ScreenLayoutTest, FillsPhoneShapesAndLetterboxesTheRest) {
    struct Case {
        glm::ivec2 Window, Origin, Size;
        Vec2 Canvas;
    };
    // The canvas is at least 1080 wide and 1920 high and grows in one direction with the window's
    // shape. A window of 1920 by 1080 is too wide, so the game takes 1080 * 3 / 4 = 810 of it and
    // leaves (1920 - 810) / 2 = 555 on each side. One of 300 by 1000 is too tall and keeps 300 * 7
    // / 3 = 700, with bars of 150.
    const Case cases[] = {{{540, 960}, {0, 0}, {540, 960}, {1080, 1920}},
                          {{450, 1050}, {0, 0}, {450, 1050}, {1080, 2520}},
                          {{600, 800}, {0, 0}, {600, 800}, {1440, 1920}},
                          {{1920, 1080}, {555, 0}, {810, 1080}, {1440, 1920}},
                          {{300, 1000}, {0, 150}, {300, 700}, {1080, 2520}}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.Window.x);
        const ScreenLayout layout(expected.Window);
        EXPECT_EQ(layout.Origin, expected.Origin);
        EXPECT_EQ(layout.Size, expected.Size);
        EXPECT_LT(glm::distance(layout.CanvasSize, expected.Canvas), 0.01f);

        // Bars are even, so the game's top left corner is as far from the window's as its origin is.
        const Vec2 corner = layout.ToCanvas(Vec2(expected.Origin) / Vec2(expected.Window));
        // The canvas counts y upwards, so its top left corner is at x 0 and its full height.
        EXPECT_LT(glm::distance(corner, Vec2(0, expected.Canvas.y)), 0.01f);
    }
    // A window without size still gives a size of one pixel each way, never zero.
    EXPECT_EQ(ScreenLayout({0, 0}).Size, glm::ivec2(1));
}

TEST(TextReadersTest, TakeOnlyWhatIsWellFormed) {
    EXPECT_EQ(ParseWindowSize("540x960"), glm::ivec2(540, 960));
    // Missing or extra parts, a zero, a sign and a number too large for an int are all refused,
    // not cut to fit.
    for (const char* text : {"", "540", "540x", "540x960x", "0x0", "-540x960", "99999999999x960"}) {
        EXPECT_FALSE(ParseWindowSize(text)) << text;
    }

    // The leap day exists in 2024 but not in 2023, whose date is refused below. The single digits
    // show that the fields are padded with zeros.
    const DateTime time = MakeDateTime(2024y / 2 / 29, 9h + 5min + 7s);
    EXPECT_EQ(FormatDateTime(time), "2024-02-29T09:05:07");
    EXPECT_EQ(ParseDateTime(FormatDateTime(time)), time);
    // A date without a time is read as midnight.
    EXPECT_EQ(ParseDateTime(FormatDate(time)), StartOfDay(time));
    for (const char* text : {"", "soon", "2023-02-29", "2024-02-29T25:00:00", "2024-02-29 later"}) {
        EXPECT_FALSE(ParseDateTime(text)) << text;
    }

    // Region, encoding and case are dropped, "tl" is given as "fil", and a locale that names no
    // language falls back to English.
    const std::pair<const char*, const char*> languages[] = {
        {"pt_BR.UTF-8", "pt"}, {"RU", "ru"}, {"tl-PH", "fil"}, {"C.UTF-8", "en"}, {"", "en"}};
    for (const auto& [locale, language] : languages) EXPECT_EQ(LanguageOfLocale(locale), language);
}

TEST(EventLogTest, WritesALineAnEventAndStaysBounded) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "analytics.jsonl";
    EventLog log(file, std::make_shared<FrameClock>(MakeDateTime(2024y / 3 / 15)));
    // The quotation marks and the line break must be escaped to keep the event on one line, and
    // "z" before "a" shows that parameters keep their given order.
    log.Append("social", "a \"b\"\n", {{"z", "text"}, {"a", 1.5}});

    std::string line;
    std::getline(std::ifstream(file), line);
    EXPECT_EQ(line, R"({"time":"2024-03-15T00:00:00","service":"social","name":"a \"b\"\n",)"
                    R"("parameters":{"z":"text","a":1.5}})");

    // Forty names of a tenth of the full size come to four times that size, well over the bound.
    for (int i = 0; i < 40; ++i) log.Append("social", std::string(EventLog::FullSize / 10, 'x'), {});
    uintmax_t total = 0;
    // Sums every file in the folder, so older entries moved to another file count as well.
    for (const auto& entry : fs::directory_iterator(folder.Path())) total += entry.file_size();
    EXPECT_LE(total, 2 * EventLog::FullSize);
}

}  // namespace
}  // namespace Cinder
