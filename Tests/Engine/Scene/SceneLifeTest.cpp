/*
 * Checks when a scene calls its components, when objects come to life and are freed, how the
 * clocks behave, and how poses follow parents. Witness components append a word for each callback
 * to one journal, and tests compare the journal with the expected order. Take empties the journal
 * as it reads it, so a check sees just what happened since the last Take. The remaining tests
 * check world poses, motion between steps and the state a new scene begins with.
 */
#include "AllocationCounter/AllocationCounter.h"
#include "Engine/Core/AppStatic.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Template.h"
#include "Support/SceneTest.h"

namespace Cinder {
namespace {

/// Writes every callback it gets into a shared journal.
class Witness : public Component {
public:
    Witness(std::string& target, std::string mark, int order = 0)
        : journal(target), name(std::move(mark)), executionOrder(order) {}

    int ExecutionOrder() const override { return executionOrder; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnStep() override { Note("step"); }
    void OnFrame() override {
        Note("frame");
        // Runs after the note, so a callback that throws has already left its word.
        if (EachFrame) EachFrame();
    }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
    void Note(const std::string& what) { journal += name + what + " "; }

    std::function<void()> EachFrame;

private:
    std::string& journal;
    std::string name;
    int executionOrder;
};

struct Journal {
    // Leaves the text empty for the next check.
    std::string Take() { return std::exchange(Text, {}); }
    std::string Text;
};

// The journal is a base, so that it outlives the scene that writes to it.
class SceneLife : protected Journal, public SceneTest {
protected:
    Witness& AddWitness(std::string name = "", int order = 0) {
        Witness* witness = nullptr;
        // Creation callbacks run when the outermost Build ends, so a witness added outside another
        // Build has noted create and enable by the time this returns.
        scene.Build([&] { witness = &scene.Create("witness").Add<Witness>(Text, name, order); });
        return *witness;
    }
};

TEST_F(SceneLife, AFrameRunsItsPhasesInOrder) {
    Witness& witness = AddWitness();
    witness.EachFrame = [&] {
        witness.Object().AddChild("doomed").Destroy();
        scene.Defer([&] { witness.Note("deferred"); });
        witness.After(0, [&] { witness.Note("timer"); });
    };
    // A frame of two step lengths runs OnStep twice before the one OnFrame. The timer of 0 seconds
    // fires in the same frame, ahead of the deferred call although it was set later.
    scene.RunFrame(2 * Time::Step);
    EXPECT_EQ(Take(), "create enable start step step frame timer deferred late ");
    // The child made and destroyed during the frame is already gone.
    EXPECT_EQ(scene.ObjectCount(), 1);
}

TEST_F(SceneLife, ExecutionOrderComesBeforeCreationOrder) {
    AddWitness("b.", 500);
    AddWitness("a.");
    // Drops the create and enable notes, which came in creation order.
    Take();
    RunFrames(1);
    EXPECT_EQ(Take(), "a.start b.start a.step b.step a.frame b.frame a.late b.late ");
}

TEST_F(SceneLife, CreationWaitsForTheOutermostBuildAndForActivation) {
    const Template<Witness> recipe("copy",
                                   [&](SceneObject& root) -> Witness& { return root.Add<Witness>(Text, "t."); });
    Ref<SceneObject> hidden;
    scene.Build([&] {
        hidden = scene.Create("hidden");
        hidden->AddChild("child").Add<Witness>(Text, "h.");
        hidden->SetActive(false);
        // Spawning within the Build does not bring the copy to life early.
        recipe.Spawn();
        EXPECT_EQ(Take(), "");
    });
    // The hidden witness was switched off before the Build ended, so it has had no callback yet.
    EXPECT_EQ(Take(), "t.create t.enable ");
    EXPECT_EQ(scene.FindAll<Witness>().size(), 1);
    EXPECT_EQ(scene.FindAll<Witness>(Search::IncludeInactive).size(), 2);

    // Creation happens on the first activation; later ones just enable again.
    hidden->SetActive(true);
    hidden->SetActive(false);
    hidden->SetActive(true);
    EXPECT_EQ(Take(), "h.create h.enable h.disable h.enable ");
}

TEST_F(SceneLife, ADestroyedObjectLeavesPlayAtOnceAndIsFreedAtTheEndOfTheFrame) {
    Witness& killer = AddWitness("k.");
    const Ref<Witness> victim = AddWitness("v.");
    Event<> event;
    event.Add(victim.Get(), [&] { Text += "heard "; });
    victim->After(0.1f, [&] { Text += "timer "; });
    killer.EachFrame = [&] {
        // Clears what came before, so a frame note of the victim would show if it still had its
        // turn.
        Take();
        victim->Object().Destroy();
        // The reference holds until the end of the frame, although searches no longer find the
        // victim.
        EXPECT_TRUE(victim);
        EXPECT_EQ(scene.FindAll<Witness>(Search::IncludeInactive).size(), 1);
    };
    RunFrames(1);
    EXPECT_EQ(Take(), "v.disable k.late v.destroy ");

    killer.Destroy();
    // Passes the 0.1 seconds of the victim's timer, which must stay silent, as must its event
    // listener.
    RunSeconds(1);
    event.Raise();
    EXPECT_EQ(Take(), "k.disable k.destroy ");
    AddWitness();  // takes the freed slots
    EXPECT_FALSE(victim);
    EXPECT_THROW(victim->Object(), NullReferenceError);
}

TEST_F(SceneLife, AFailingCallbackIsCountedAndTheFrameGoesOn) {
    AddWitness("a.").EachFrame = [] { throw std::runtime_error("expected by the test"); };
    AddWitness("b.");
    RunFrames(1);
    EXPECT_NE(Take().find("a.frame b.frame a.late"), std::string::npos);
    // One frame gives one error; the callback would throw again in a second frame.
    expectedErrors = 1;
}

TEST_F(SceneLife, PauseStopsBothClocksAndATimeScaleOfZeroOnlyTheSteps) {
    AddWitness();
    // A frame of 10 seconds is cut to the longest allowed, so a long stall does not bring a flood
    // of steps.
    scene.RunFrame(10);
    EXPECT_EQ(Time::Now(), Time::LongestFrame);
    Take();

    scene.SetPaused(true);
    RunFrames(3);
    scene.SetPaused(false);
    EXPECT_EQ(Time::RealNow(), Time::LongestFrame);

    // No game time passes, so no step falls due, but the frame callbacks still run.
    Time::SetScale(0);
    RunFrames(1);
    scene.Quit();
    EXPECT_EQ(Take(), "pause resume frame late quit disable destroy ");
}

TEST_F(SceneLife, LoadingKeepsOnlyWhatAskedToBeKept) {
    scene.SetCatalog({[&] { scene.Create("new").Add<Witness>(Text, "n."); }});
    const Ref<Witness> kept = AddWitness();
    const Ref<Witness> lost = AddWitness();
    kept->Object().KeepAcrossLoads();
    scene.Load(0);
    // Load waits for the frame to run, so nothing is lost yet.
    EXPECT_TRUE(lost);
    RunFrames(1);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    // The old objects are destroyed before the new scene is built.
    EXPECT_TRUE(Take().ends_with("destroy n.create n.enable "));
    EXPECT_THROW(scene.Load(1), std::out_of_range);
}

TEST_F(SceneTest, WorldPosesFollowTheHierarchy) {
    SceneObject& parent = scene.Create("parent", {10, 0, 0});
    SceneObject& child = parent.AddChild("child", {0, 0, 1});
    EXPECT_TRUE(IsNear(child.Position(), {10, 0, 1}));
    parent.SetRotation(FromEuler({0, 90, 0}));
    parent.SetLocalScale(Vec3(2));
    // The turn points the child's offset along +x and the scale doubles it: 10 + 2 = 12.
    EXPECT_TRUE(IsNear(child.Position(), {12, 0, 0}));

    // Changing the parent keeps the world pose, so the local position becomes 12, 0, 0.
    child.SetParent(nullptr);
    EXPECT_TRUE(IsNear(child.LocalPosition(), {12, 0, 0}));
    EXPECT_TRUE(IsNear(child.Forward(), Axis::Right));

    child.SetParent(&parent);
    parent.SetLocalScale(Vec3(0));
    child.SetPosition({1, 2, 3});
    // This is the value from rejoining the parent, (12 - 10) / 2 = 1 forward; the move above is
    // ignored.
    EXPECT_TRUE(IsNear(child.LocalPosition(), {0, 0, 1})) << "a zero scale cannot be undone";
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

struct Walker : Component {
    // One unit per second, so x can be compared with the clock directly.
    void OnStep() override { Object().SetPosition(Position() + Axis::Right * Time::Step); }
};

TEST_F(SceneTest, SteppedMotionIsEvenAtAnyFrameRateAndAllocatesNothing) {
    SceneObject& object = scene.Create("walker");
    object.Add<Walker>();
    object.SmoothBetweenSteps();
    // Gets first-frame work done before allocations are counted.
    scene.RunFrame();

    const AllocationCounter allocations;
    for (const float frame : {0.007f, 0.007f, 0.007f, 0.041f, 0.013f, 0.02f}) {
        scene.RunFrame(frame);
        EXPECT_NEAR(object.Position().x, Time::Now(), 1e-5);
    }
    EXPECT_EQ(allocations.Count(), 0);

    // Blending from the old place would show the object somewhere between the two.
    object.SetPosition({50, 0, 0});
    scene.RunFrame(0.001f);
    EXPECT_NEAR(object.Position().x, 50, Time::Step) << "a jump is not smeared";
}

// The test raises this value, so the second scene sees 7 only if it is reset.
AppStatic<int> starts([] { return 7; });

TEST(SceneEnd, TheNextSceneStartsFromTheSameState) {
    std::vector<uint64_t> draws;
    for (int run = 0; run < 2; ++run) {
        // The same seed each time; the first scene is gone before the second begins.
        Scene scene(42);
        EXPECT_EQ((*starts)++, 7);
        EXPECT_EQ(Time::Frame(), 0);
        scene.RunFrame();
        draws.push_back(Random().Next());
    }
    EXPECT_EQ(draws[0], draws[1]);
}

}  // namespace
}  // namespace Cinder
