/*
 * Plays values and callbacks over time. Launch puts a TweenState into the scene's runner, which
 * owns it, while the Tween handles hold weak references and do nothing once it has ended or its
 * owner is gone. Each frame Advance adds to Elapsed and calls Seek, which works out the round,
 * applies the eased share and passes the time on to the members. A tween inserted into a sequence
 * leaves the runner and is driven by the sequence alone.
 */
#include "Engine/Timing/Tween.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Timing/Time.h"

namespace Cinder {

struct TweenState {
    struct Member {
        double Start;
        std::shared_ptr<TweenState> State;
    };

    bool IsActive() const { return !Ended && Owner.IsAlive(); }
    double Length() const { return Duration * std::max(Rounds, 1); }

    /// Plays forward to a time counted from the start.
    void Seek(double time) {
        constexpr double tolerance = 1e-6;  // Sums of frame times fall a hair short of round durations.
        // Members whose start still lies ahead get a negative time and stay untouched, so their
        // Begin has not run yet.
        if (!IsActive() || time < -tolerance) return;
        // Runs once, at the first Seek, so that starting values are read when the tween begins to
        // play and not when it is made.
        if (Begin) Apply = std::exchange(Begin, nullptr)();

        const bool finished = Rounds != Tween::Forever && time >= Duration * Rounds - tolerance;
        // With a Duration of 2 and 3 rounds, time 5 gives round 2 with 1 second within it; time 6
        // is finished and stays in round 2 instead of opening a fourth. A zero Duration must not
        // reach the division.
        const int64_t round = finished ? Rounds - 1 : (Duration > 0 ? static_cast<int64_t>(time / Duration) : 0);
        if (round != Round) {
            // Plays the members to the end of the old round first, so that calls due late in it
            // still run before the rewind.
            SeekMembers(Duration);
            RewindMembers();
            Round = round;
        }
        const double within = finished ? Duration : time - static_cast<double>(round) * Duration;
        if (Apply) Apply(Share(finished || Duration <= 0 ? 1 : static_cast<float>(within / Duration)));
        SeekMembers(within);

        // Applying or a member's callback may have killed the tween or destroyed its owner; then
        // Completion must not run.
        if (!finished || !IsActive()) return;
        // Set before the callback, which therefore sees an inactive tween and cannot restart it
        // through a handle.
        Ended = true;
        if (Completion) Completion();
    }

    float Share(float time) const {
        // Odd rounds run backwards, so two yoyo rounds end at share 0, where they began.
        if (Yoyo && Round % 2 == 1) time = 1 - time;
        // The ends bypass the curve, so the tween lands exactly on 0 or 1 whatever a designer's
        // curve gives there.
        if (time <= 0 || time >= 1) return Clamp01(time);
        return DesignerCurve ? DesignerCurve->Evaluate(time) : Eased(Easing, time);
    }

    void SeekMembers(double time) {
        // Size and state are asked anew for each member, since a callback may insert further
        // members or kill this tween.
        for (size_t i = 0; i < Members.size() && IsActive(); ++i) Members[i].State->Seek(time - Members[i].Start);
    }

    // Begin is not restored, so members replay from the starting values they read the first time.
    // Nested sequences are rewound too.
    void RewindMembers() {
        for (Member& member : Members) {
            member.State->Ended = false;
            member.State->Round = 0;
            member.State->RewindMembers();
        }
    }

    LifeId Owner;
    double Duration = 0;
    int Rounds = 1;
    bool Yoyo = false;
    bool RealTime = false;
    Ease Easing = Ease::OutQuad;
    std::optional<Curve> DesignerCurve;
    std::function<Tweens::Applier()> Begin;
    Tweens::Applier Apply;
    std::function<void()> Completion;
    std::vector<Member> Members;  // of a sequence, by start time

    // Moved on by the runner only; a member of a sequence gets its time from there.
    double Elapsed = 0;
    int64_t Round = 0;
    bool Ended = false;
    bool InSequence = false;
};

namespace {

Tween Launch(LifeId owner, float duration, std::function<Tweens::Applier()> begin) {
    auto state = std::make_shared<TweenState>();
    state->Owner = owner;
    state->Duration = std::max(duration, 0.0f);
    state->Begin = std::move(begin);
    return Tween(Scene::Current().RunningTweens().Add(std::move(state)));
}

template <class T>
Tween OfObject(SceneObject& object, T (SceneObject::*get)() const, void (SceneObject::*set)(T), T to, float duration) {
    return Tweens::Property(
        object, [&object, get] { return (object.*get)(); }, [&object, set](T value) { (object.*set)(value); }, to,
        duration);
}

}  // namespace

std::shared_ptr<TweenState> Tween::Lock() const {
    // The shared pointer keeps the state alive while the caller works on it.
    auto running = state.lock();
    return running && running->IsActive() ? running : nullptr;
}

Tween Tween::With(Ease ease) const {
    if (const auto tween = Lock()) tween->Easing = ease;
    return *this;
}

Tween Tween::With(const Curve& curve) const {
    if (const auto tween = Lock()) tween->DesignerCurve = curve;
    return *this;
}

Tween Tween::Looped(int times) const {
    // A count below 1 becomes 1, unless it is Forever.
    if (const auto tween = Lock()) tween->Rounds = times == Forever ? Forever : std::max(times, 1);
    return *this;
}

Tween Tween::Yoyo(int times) const {
    if (const auto tween = Lock()) tween->Yoyo = true;
    return Looped(times);
}

Tween Tween::InRealTime() const {
    if (const auto tween = Lock()) tween->RealTime = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    // Replaces an earlier callback; there is room for one.
    if (const auto tween = Lock()) tween->Completion = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return Lock() != nullptr;
}

void Tween::Kill() const {
    if (const auto tween = Lock()) tween->Ended = true;
}

void Tween::Complete() const {
    const auto tween = Lock();
    if (!tween) return;
    // An endless tween ends with its current round: in round 2, Rounds becomes 3 and Length three
    // durations.
    if (tween->Rounds == Forever) tween->Rounds = static_cast<int>(tween->Round) + 1;
    tween->Seek(tween->Length());
}

void Tween::Restart() const {
    const auto tween = Lock();
    if (!tween) return;
    tween->Elapsed = 0;
    tween->Round = 0;
    tween->RewindMembers();
}

// Starts with no length and grows as members and pauses are added. Left empty, it finishes the
// first time it is advanced.
Sequence::Sequence(const Tracked& owner) : Tween(Launch(owner.Life(), 0, nullptr)) {}

Sequence& Sequence::AppendPause(float seconds) {
    if (const auto sequence = Lock()) sequence->Duration += seconds;
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    const auto sequence = Lock();
    const auto member = tween.Lock();
    if (!sequence || !member) return *this;

    member->InSequence = true;
    auto& members = sequence->Members;
    // Stops at the first later start, so members with equal times keep the order in which they
    // were inserted.
    const auto later = std::find_if(members.begin(), members.end(), [time](const auto& m) { return m.Start > time; });
    members.insert(later, {time, member});
    // Inserting 2 seconds at 0.5 makes a sequence of 1 second last 2.5. The length is read now, so
    // loops must be set on the member before it is inserted.
    sequence->Duration = std::max(sequence->Duration, time + member->Length());
    return *this;
}

Sequence& Sequence::InsertCall(float time, std::function<void()> call) {
    const auto sequence = Lock();
    // The call is the completion of a tween without length, so it runs once per round of the
    // sequence.
    return sequence ? Insert(time, Launch(sequence->Owner, 0, nullptr).OnComplete(std::move(call))) : *this;
}

float Sequence::Duration() const {
    const auto sequence = Lock();
    return sequence ? static_cast<float>(sequence->Duration) : 0;
}

Tween Tweens::Begin(const Tracked& owner, float duration, std::function<Applier()> begin) {
    return Launch(owner.Life(), duration, std::move(begin));
}

Tween Tweens::After(const Tracked& owner, float seconds, std::function<void()> call) {
    return Begin(owner, seconds, nullptr).OnComplete(std::move(call));
}

Tween Tweens::Move(SceneObject& object, Vec3 position, float duration) {
    return OfObject(object, &SceneObject::Position, &SceneObject::SetPosition, position, duration);
}

Tween Tweens::Rotate(SceneObject& object, Quat rotation, float duration) {
    return OfObject(object, &SceneObject::Rotation, &SceneObject::SetRotation, rotation, duration);
}

Tween Tweens::RotateLocal(SceneObject& object, Quat localRotation, float duration) {
    return OfObject(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, localRotation, duration);
}

Tween Tweens::Scale(SceneObject& object, Vec3 localScale, float duration) {
    return OfObject(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, localScale, duration);
}

Tween Tweens::Shake(SceneObject& object, const ShakeSettings& settings) {
    const auto begin = [&object, settings]() -> Applier {
        // 10 vibrations over 0.5 seconds make 5 swings. Two is the least that leaves a stop
        // between the ends and keeps the divisor of reach above 0.
        const int swings = std::max(RoundToEven(static_cast<float>(settings.Vibrations) * settings.Duration), 2);
        const Vec3 rest = object.LocalPosition();
        // The first and last stops remain at rest, so the shake ends where it began.
        std::vector<Vec3> stops(swings + 1, rest);
        float heading = Random().Float(0, 360);
        for (int i = 1; i < swings; ++i) {
            // Half a turn, give or take the randomness, sends each swing to roughly the opposite
            // side.
            heading += 180 + Random().Float(-settings.Randomness, settings.Randomness);
            const float tilt = Random().Float(-settings.Randomness, settings.Randomness) / 2;
            // Fades out: with 5 swings the stops reach 4/4, 3/4, 2/4 and 1/4 of the strength.
            const float reach = settings.Strength * static_cast<float>(swings - i) / static_cast<float>(swings - 1);
            stops[i] += FromEuler({tilt, heading, 0}) * Axis::Forward * reach;
        }
        // The reference relies on the object being the tween's owner, as Seek applies nothing once
        // that is gone.
        return [&object, stops = std::move(stops), swings](float share) {
            const float at = Clamp01(share) * static_cast<float>(swings);
            // Share 1 would give swing 5 of 5 and read past the last stop; the cap gives the end
            // of swing 4.
            const int swing = std::min(static_cast<int>(at), swings - 1);
            object.SetLocalPosition(Lerp(stops[swing], stops[swing + 1], at - static_cast<float>(swing)));
        };
    };
    // Replaces the default easing, so that all swings take the same time.
    return Begin(object, settings.Duration, begin).With(Ease::Linear);
}

std::weak_ptr<TweenState> TweenRunner::Add(std::shared_ptr<TweenState> tween) {
    return tweens.emplace_back(std::move(tween));
}

void TweenRunner::Advance() {
    // Tweens made during the pass first advance in the next one.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        const float delta = tween.RealTime ? Time::RealDelta() : Time::Delta();
        // At a time scale of 0, tweens on game time stand still, and even those without length do
        // not complete.
        if (tween.InSequence || delta <= 0) continue;
        try {
            tween.Seek(tween.Elapsed += delta);
        } catch (...) {
            tween.Ended = true;
            Errors::ReportCurrent();
        }
    }
    // Members leave the list here but live on, because their sequence shares ownership of them.
    std::erase_if(tweens, [](const auto& tween) { return tween->InSequence || !tween->IsActive(); });
}

}  // namespace Cinder
