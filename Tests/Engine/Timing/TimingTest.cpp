/*
 * Checks routines, timers, tweens and sequences that belong to an owner component. Routines and
 * callbacks add marks to a journal, so its text shows what ran and in which order, and an x stands
 * for something that must not be reached. Tweens write to a shared value through one setter. Both
 * are advanced by running frames of the scene.
 */
#include "Support/SceneTest.h"

namespace Cinder {
namespace {

struct Owner : Component {};

class Timing : public SceneTest {
protected:
    Routine Note(char mark, Wait wait) {
        co_await wait;
        journal += mark;
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("expected by the test");
    }

    Routine Chain() {
        journal += '0';
        co_await Note('1', NextFrame());
        co_await Note('2', Seconds(0.5f));
        // The error ends this routine too, so the x is not written.
        co_await Fail();
        journal += 'x';
    }

    Routine SwitchOffOwner() {
        co_await NextFrame();
        object.SetActive(false);
        object.SetActive(true);
        // The routine's owner has been switched off, yet it runs on to its next wait and ends
        // there.
        journal += 's';
        co_await Note('x', NextFrame());
    }

    SceneObject& object = scene.Create("owner");
    Owner& owner = object.Add<Owner>();
    std::string journal;
    float value = 0;
    std::function<void(float)> set = [this](float next) { value = next; };
};

TEST_F(Timing, ARoutineRunsAtOnceAwaitsOthersAndEndsWithTheirError) {
    const RunningRoutine routine = owner.Start(Chain());
    EXPECT_EQ(journal, "0");
    // The half second begins in frame 1 and lasts 30 frames, so the 2 falls due in frame 31.
    RunFrames(30);
    EXPECT_EQ(journal, "01");
    RunFrames(1);
    EXPECT_EQ(journal, "012");
    RunFrames(5);
    EXPECT_EQ(journal, "012");
    EXPECT_FALSE(routine.IsActive());
    expectedErrors = 1;
}

TEST_F(Timing, DeactivationEndsRoutinesButNotTweens) {
    owner.Start(SwitchOffOwner());
    owner.Start(Note('x', Seconds(0.1f)));
    owner.After(0.1f, [this] { journal += 't'; });
    RunSeconds(1);
    EXPECT_EQ(journal, "st");
    // Nothing ended or finished may stay behind in the scene.
    EXPECT_EQ(scene.RoutineCount() + scene.RunningTweens().Count(), 0);
}

TEST_F(Timing, OnlyRealTimeRunsAtATimeScaleOfZero) {
    Time::SetScale(0);
    owner.Start(Note('g', Seconds(0.1f)));
    owner.Start(Note('r', RealSeconds(0.1f)));
    // Even a delay of 0 waits for game time to move, and then comes before the g.
    owner.After(0, [this] { journal += 'G'; });
    owner.After(0.2f, [this] { journal += 'R'; }).InRealTime();
    RunSeconds(1);
    EXPECT_EQ(journal, "rR");
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_EQ(journal, "rRGg");
}

TEST_F(Timing, ATweenEasesOutAndEndsExactlyOnItsValue) {
    Tweens::Value(owner, 0.1f, 0.7f, 1, set).OnComplete([this] { journal += 'c'; });
    RunSeconds(0.5f);
    // Halfway in time, easing out has covered 1 - 0.5 * 0.5 = 0.75 of the way.
    EXPECT_NEAR(value, 0.1f + 0.6f * 0.75f, 1e-4f);
    EXPECT_EQ(journal, "");
    RunSeconds(0.5f);
    // Compared exactly: the last value is the target itself, free of rounding.
    EXPECT_EQ(value, 0.7f);
    EXPECT_EQ(journal, "c");
}

TEST_F(Timing, KillingStopsWhereItIsAndCompletingJumpsToTheEnd) {
    const Tween killed = Tweens::Value(owner, 0.0f, 1.0f, 1, set).With(Ease::Linear).OnComplete([] { FAIL(); });
    RunSeconds(0.5f);
    killed.Kill();
    // Completing a killed tween does nothing; otherwise the value would jump to 1 and the callback
    // would fail the test.
    killed.Complete();
    RunSeconds(1);
    EXPECT_NEAR(value, 0.5f, 1e-4f);

    const Tween completed = Tweens::Value(owner, 0.0f, 9.0f, 1, set).OnComplete([this] { journal += 'c'; });
    completed.Complete();
    // The end value is set at once, without a frame, and the callback does not come again later.
    EXPECT_EQ(value, 9);
    RunSeconds(2);
    EXPECT_EQ(journal, "c");
}

TEST_F(Timing, AnEndlessSequenceRepeatsItsYoyoAndItsCalls) {
    Sequence sequence(owner);
    // A round lasts 2 seconds: half a second up, half down, the call, and a pause of 1. So 0.75 is
    // halfway down, 1.5 is in the pause and 2.25 is halfway up again.
    sequence.Append(Tweens::Value(owner, 0.0f, 1.0f, 0.5f, set).With(Ease::Linear).Yoyo(2))
        .AppendCall([this] { journal += 'c'; })
        .AppendPause(1)
        .Looped();
    RunSeconds(0.75f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    RunSeconds(0.75f);
    EXPECT_EQ(value, 0);
    RunSeconds(0.75f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    // Finishes the current round, with its call, instead of looping on.
    sequence.Complete();
    EXPECT_EQ(value, 0);
    EXPECT_EQ(journal, "cc");
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Timing, EachLegOfASequenceStartsWhereTheLastEndedEvenInALongFrame) {
    Sequence(owner)
        .Append(Tweens::Move(object, {1, 0, 0}, 0.1f))
        .Append(Tweens::Move(object, {1, 0, 4}, 0.2f).With(Ease::Linear))
        .InsertCall(0.05f, [this] { journal += 'c'; });
    // The frame covers the whole first leg and half of the second. That leg must start from x = 1;
    // starting from where the object stood at first would give x = 0.5.
    scene.RunFrame(0.2f);
    EXPECT_TRUE(IsNear(object.Position(), {1, 0, 2}));
    EXPECT_EQ(journal, "c");
}

TEST_F(Timing, AShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
    Tweens::Shake(object, {.Duration = 1, .Strength = 0.5f});
    float farthest = 0;
    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        farthest = std::max(farthest, glm::length(object.Position()));
    }
    // The range is 0.399 to 0.501: close to the full strength but not beyond it.
    EXPECT_NEAR(farthest, 0.45f, 0.051f);
    EXPECT_EQ(object.Position(), Vec3(0));
}

}  // namespace
}  // namespace Cinder
