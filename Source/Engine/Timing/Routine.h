#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Cinder {

class Component;
struct RoutineState;

/// What a routine can `co_await`, besides another routine. Every wait lasts at least until the next frame.
class Wait {
public:
    explicit Wait(double gameDeadline = 0, double realDeadline = 0, std::function<bool()> isOver = nullptr)
        : gameTime(gameDeadline), realTime(realDeadline), condition(std::move(isOver)) {}

    bool IsOver() const;

private:
    double gameTime;
    double realTime;
    std::function<bool()> condition;
};

Wait NextFrame();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);

/// Asks `condition` once a frame.
Wait Until(std::function<bool()> condition);

/// A timed routine: a coroutine that does nothing until Component::Start takes it or another routine awaits it.
/// It outlives the call that made it, so it takes its parameters by value (a Ref for a scene object).
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // NOLINTBEGIN(readability-identifier-naming): the language fixes these names.
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle done) const noexcept { return done.promise().Caller; }
        };

        struct CallRoutine : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle caller) const noexcept;
            void await_resume() const;

            Handle Callee;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }
        std::suspend_always await_transform(Wait wait);
        CallRoutine await_transform(const Routine& callee) { return {{}, callee.handle}; }

        RoutineState* Running = nullptr;
        std::coroutine_handle<> Caller = std::noop_coroutine();
        std::exception_ptr Error;
    };
    // NOLINTEND(readability-identifier-naming)

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend struct RoutineState;

    explicit Routine(Handle coroutine) : handle(coroutine) {}

    Handle handle;
};

/// A handle to a started routine; dropping it changes nothing.
class RunningRoutine {
public:
    RunningRoutine() = default;
    explicit RunningRoutine(std::weak_ptr<RoutineState> running) : state(std::move(running)) {}

    bool IsActive() const;
    void Stop() const;

private:
    std::weak_ptr<RoutineState> state;
};

/// The scene's list of running routines.
class RoutineRunner {
public:
    RunningRoutine Start(Component& owner, Routine routine);
    void StopAllOf(const Component& owner);
    void Advance();
    int Count() const { return static_cast<int>(routines.size()); }

private:
    std::vector<std::shared_ptr<RoutineState>> routines;
};

}  // namespace Cinder
