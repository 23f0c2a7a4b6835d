#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Curve.h"
#include "Engine/Math/Math.h"
#include "Engine/Timing/Ease.h"

namespace Cinder {

class SceneObject;
struct TweenState;

/// A handle to a running tween, timer or sequence. It does not own it: dropping the handle changes nothing, and every
/// operation on one that has ended does nothing. A tween runs on while its owner is inactive, and ends without
/// completing when the owner is freed.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> running) : state(std::move(running)) {}

    /// The default is Ease::OutQuad.
    Tween With(Ease ease) const;
    Tween With(const Curve& curve) const;

    /// Plays `times` times in all, each from the start.
    Tween Looped(int times = Forever) const;

    /// Plays `times` times in all, every second one backwards. Not for sequences.
    Tween Yoyo(int times = Forever) const;

    /// Ignores the time scale.
    Tween InRealTime() const;
    Tween OnComplete(std::function<void()> callback) const;

    bool IsActive() const;

    /// Stops where it is, without completing.
    void Kill() const;

    /// Jumps to the end value, runs the completion and stops. An endless one ends with its current round.
    void Complete() const;

    /// Counts its time from zero again.
    void Restart() const;

protected:
    std::shared_ptr<TweenState> Lock() const;

private:
    friend class Sequence;

    std::weak_ptr<TweenState> state;
};

/// A timeline of tweens and calls. A tween handed to it plays only at its place, and takes its start value there.
class Sequence : public Tween {
public:
    explicit Sequence(const Tracked& owner);

    Sequence& Append(const Tween& tween) { return Insert(Duration(), tween); }
    Sequence& AppendCall(std::function<void()> call) { return InsertCall(Duration(), std::move(call)); }
    Sequence& AppendPause(float seconds);
    Sequence& Insert(float time, const Tween& tween);
    Sequence& InsertCall(float time, std::function<void()> call);

    float Duration() const;
};

struct ShakeSettings {
    float Duration = 1;
    float Strength = 1;
    int Vibrations = 10;    ///< Swings a second.
    float Randomness = 90;  ///< Degrees by which a swing may stray from straight back.
};

/// Starts tweens. They advance once a frame, in the order they were made, and end exactly on their end value.
namespace Tweens {

/// Receives the eased share of the way: exactly 1 at the end, and beyond 0..1 where the easing overshoots.
using Applier = std::function<void(float)>;

/// The general form: `begin` runs when the tween first advances, reads the start values and returns the applier.
Tween Begin(const Tracked& owner, float duration, std::function<Applier()> begin);

/// A timer.
Tween After(const Tracked& owner, float seconds, std::function<void()> call);

template <class T>
T Blend(const T& from, const T& to, float share) {
    if (share == 1) return to;
    if constexpr (std::is_integral_v<T>) {
        return RoundToEven(from + (static_cast<double>(to) - from) * share);
    } else if constexpr (std::is_same_v<T, Quat>) {
        return Slerp(from, to, share);
    } else {
        return from + (to - from) * share;
    }
}

/// Tweens a property (a float, int, vector, colour or rotation) from what `get` gives when the tween starts.
template <class T, class Getter, class Setter>
Tween Property(const Tracked& owner, Getter get, Setter set, T to, float duration) {
    return Begin(owner, duration,
                 [=]() -> Applier { return [from = T(get()), to, set](float share) { set(Blend(from, to, share)); }; });
}

template <class T, class Setter>
Tween Value(const Tracked& owner, T from, T to, float duration, Setter set) {
    const auto get = [from] { return from; };
    return Property(owner, get, set, to, duration);
}

Tween Move(SceneObject& object, Vec3 position, float duration);
Tween Rotate(SceneObject& object, Quat rotation, float duration);
Tween RotateLocal(SceneObject& object, Quat localRotation, float duration);
Tween Scale(SceneObject& object, Vec3 localScale, float duration);

/// Shakes the local position ever less, ending where it began.
Tween Shake(SceneObject& object, const ShakeSettings& settings);

}  // namespace Tweens

/// The scene's list of running tweens.
class TweenRunner {
public:
    std::weak_ptr<TweenState> Add(std::shared_ptr<TweenState> tween);
    void Advance();
    int Count() const { return static_cast<int>(tweens.size()); }

private:
    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace Cinder
