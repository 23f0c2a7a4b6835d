/*
 * Exercises the framework's helpers one by one: camera fitting, access to members by name, a
 * singleton across scene loads, list helpers and the undo queue. Tests on FrameworkExtensionsTest
 * get a fresh scene, whose teardown also fails them on an unexpected exception from a callback.
 */
#include <gmock/gmock.h>

#include "Engine/Rendering/Camera.h"
#include "Scripts/Data/GameSettings.h"
#include "Support/SceneTest.h"
#include "Tornel/Extensions/CollectionExtensions.h"
#include "Tornel/Extensions/ReflectionExtensions.h"
#include "Tornel/Extensions/SkelmarExtensions.h"
#include "Tornel/Installers/CameraInstaller.h"
#include "Tornel/Patterns/CommandProcessor.h"
#include "Tornel/Singletons/Singleton.h"

namespace Cinder::Tornel {
namespace {

using testing::ElementsAre;
using FrameworkExtensionsTest = SceneTest;

TEST_F(FrameworkExtensionsTest, TheCameraInstallerKeepsTheWidthOfTheView) {
    struct Case {
        Vec2 Screen;
        Vec2 Target;
        bool Clamp;
        float FieldOfView;
    };
    // The second screen has the ratio 0.75 against a target of 0.5625, so the half angle becomes
    // atan(tan 30° * 0.5625 / 0.75), about 23.41°, and the whole 46.83°. In the third, the
    // target's 0.75 is clamped to 0.6, which is the screen's own ratio, so 60 stays; unclamped it
    // would be about 71.6.
    for (const auto& [screen, target, clamp, fieldOfView] : {
             Case{{1080, 1920}, {1080, 1920}, false, 60},
             Case{{1200, 1600}, {1080, 1920}, false, 46.83f},
             Case{{1200, 2000}, {1080, 1440}, true, 60},
         }) {
        scene.CanvasSize = screen;
        auto& camera = scene.Create("Camera").Add<Camera>();
        auto& installer = scene.Create("Installer").Add<CameraInstaller>();
        installer.scaleFOV = true;
        installer.cameras = {camera};
        installer.targetResolution = target;
        installer.clampAspectRatio = clamp;
        installer.screenRatioClamp = {0.5f, 0.6f};

        installer.Process();
        installer.AddCamera(camera, true);
        // The angle is read after all three calls, so a scaling applied to its own result would
        // show: a second pass over 46.83 gives about 36.
        installer.Resize();
        EXPECT_NEAR(camera.FieldOfView, fieldOfView, 0.01f);
        EXPECT_THROW(installer.Process(), std::invalid_argument);
    }
}

// Lists private members from inside the class, which is what lets the reflection helpers reach
// them by name.
class Pump {
public:
    static inline int Built = 0;

    explicit Pump(int startPressure) : pressure(startPressure) {}

    template <class Visitor>
    void ListMembers(Visitor& member) {
        member("pressure", pressure, CountRange);
        member("Raise", &Pump::Raise);
    }

    template <class Visitor>
    static void ListStaticMembers(Visitor& member) {
        member("Built", Built);
        member("Twice", &Pump::Twice);
    }

private:
    int Raise(int by) { return pressure += by; }
    static int Twice(int value) { return 2 * value; }

    int pressure;
};

TEST(ReflectionTest, ReachesListedMembersByName) {
    using namespace ReflectionExtensions;
    const auto pump = CreateInstance<Pump>(3);
    EXPECT_EQ(CallMethod<int>(*pump, "Raise", 4), 7);
    EXPECT_EQ(*FetchField<int>(*pump, "pressure"), 7);
    // A field asked for with the wrong type gives null, whereas an unknown method throws.
    EXPECT_EQ(FetchField<float>(*pump, "pressure"), nullptr);
    EXPECT_THROW(CallMethod(*pump, "Lower"), KeyNotFoundError);
    EXPECT_EQ(FetchField<int>(Statics<Pump>{}, "Built"), &Pump::Built);
    EXPECT_EQ(CallMethod<int>(Statics<Pump>{}, "Twice", 4), 8);

    GameSettings settings;
    *FetchProperty<bool>(settings, "MusicEnable") = false;
    EXPECT_FALSE(settings.MusicEnable());
    EXPECT_EQ(FetchField<bool>(settings, "MusicEnable"), nullptr);
}

class Radio final : public DontDestroySingleton<Radio> {};

TEST_F(FrameworkExtensionsTest, TheFirstSingletonOutlivesLoadsAndLaterOnesGo) {
    // The radio hangs under a parent that is no singleton, so the test also covers one that is not
    // at the root of its scene.
    scene.SetCatalog({[this] { scene.Create("Shelf").AddChild("Radio").Add<Radio>(); }});
    scene.LoadNow(0);
    const Ref<Radio> first = Radio::Instance;
    scene.LoadNow(0);
    RunFrames(1);
    EXPECT_THAT(scene.FindAll<Radio>(), ElementsAre(&*first));
    EXPECT_EQ(SkelmarExtensions::FindOrUse(Ref<Radio>()), first);
}

TEST_F(FrameworkExtensionsTest, PushDropsTheOldestAndGetRandomStaysInItsRange) {
    std::vector<int> list;
    for (int item = 1; item <= 5; ++item) CollectionExtensions::Push(list, item, 3);
    EXPECT_THAT(list, ElementsAre(3, 4, 5));

    std::set<int> drawn;
    // The second argument is the lowest index that may be drawn: with 1, the 3 at index 0 must not
    // turn up.
    for (int i = 0; i < 50; ++i) drawn.insert(CollectionExtensions::GetRandom(list, 1));
    EXPECT_THAT(drawn, ElementsAre(4, 5));
}

TEST(CommandProcessorTest, UndoesTheOldestFirst) {
    struct Note : ICommand {
        Note(std::string& target, char symbol) : Text(target), Symbol(symbol) {}
        void Execute() override { Text += Symbol; }
        // Erases its own symbol wherever it stands, so the text left over tells which command was
        // undone: "bc" means the first.
        void Undo() override { std::erase(Text, Symbol); }

        std::string& Text;
        char Symbol;
    };
    std::string text;
    CommandProcessor processor(1);
    processor.Undo();
    for (const char symbol : {'a', 'b', 'c'}) processor.Process(std::make_unique<Note>(text, symbol));
    processor.Undo();
    EXPECT_EQ(text, "bc");
}

}  // namespace
}  // namespace Cinder::Tornel
