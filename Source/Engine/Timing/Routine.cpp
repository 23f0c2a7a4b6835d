/*
 * Runs coroutines in slices: Start runs one up to its first wait, and Advance resumes it once that
 * wait is over. RoutineState holds a whole chain of nested routines, owning the outermost and
 * resuming the innermost. Stopping only sets Ended; the entry is erased after the pass in Advance,
 * so a routine may stop itself while it runs.
 */
#include "Engine/Timing/Routine.h"

#include "Engine/Core/Errors.h"
#include "Engine/Timing/Time.h"

namespace Cinder {

struct RoutineState {
    RoutineState(const Component& owner, Routine routine)
        : Owner(&owner), Outermost(std::move(routine)), Innermost(Outermost.handle) {
        Outermost.handle.promise().Running = this;
    }

    void Resume() {
        // Comes back at the next wait or when the outermost routine ends, whose Caller is a
        // coroutine that does nothing.
        Innermost.resume();
        if (!Outermost.handle.done()) return;
        Ended = true;
        if (const auto error = Outermost.handle.promise().Error) std::rethrow_exception(error);
    }

    const Component* Owner;  // only compared: the owner stops its routines before it is freed
    Routine Outermost;
    std::coroutine_handle<> Innermost;
    Wait Awaited;
    uint64_t WaitingSinceFrame = 0;
    bool Ended = false;
};

namespace {
constexpr double tolerance = 1e-6;  // Sums of frame times fall a hair short of round durations.
}

bool Wait::IsOver() const {
    // A deadline of 0 has already passed, so NextFrame is held back only by the frame check in
    // Advance.
    return Time::Now() >= gameTime && Time::RealNow() >= realTime && (!condition || condition());
}

Wait NextFrame() {
    return Wait();
}

Wait Seconds(float seconds) {
    return Wait(Time::Now() + seconds - tolerance);
}

Wait RealSeconds(float seconds) {
    return Wait(0, Time::RealNow() + seconds - tolerance);
}

Wait Until(std::function<bool()> condition) {
    return Wait(0, 0, std::move(condition));
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    Running->Awaited = std::move(wait);
    Running->WaitingSinceFrame = Time::Frame();
    // Also takes over from a callee that has finished, since this routine is now the one that
    // waits.
    Running->Innermost = Handle::from_promise(*this);
    return {};
}

std::coroutine_handle<> Routine::promise_type::CallRoutine::await_suspend(Handle caller) const noexcept {
    // Must be set before the callee runs, because its own waits write through Running.
    Callee.promise().Running = caller.promise().Running;
    Callee.promise().Caller = caller;
    return Callee;
}

void Routine::promise_type::CallRoutine::await_resume() const {
    if (Callee.promise().Error) std::rethrow_exception(Callee.promise().Error);
}

bool RunningRoutine::IsActive() const {
    const auto routine = state.lock();
    return routine && !routine->Ended;
}

void RunningRoutine::Stop() const {
    if (const auto routine = state.lock()) routine->Ended = true;
}

RunningRoutine RoutineRunner::Start(Component& owner, Routine routine) {
    const auto state = routines.emplace_back(std::make_shared<RoutineState>(owner, std::move(routine)));
    Errors::Guard([&] { state->Resume(); });
    return RunningRoutine(state);
}

void RoutineRunner::StopAllOf(const Component& owner) {
    for (const auto& routine : routines) {
        if (routine->Owner == &owner) routine->Ended = true;
    }
}

void RoutineRunner::Advance() {
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        // Resuming may start routines and grow the list; that moves the pointers, not the states.
        RoutineState& routine = *routines[i];
        if (routine.Ended || routine.WaitingSinceFrame == Time::Frame()) continue;
        try {
            if (routine.Awaited.IsOver()) routine.Resume();
        } catch (...) {
            // Resume sets Ended before it rethrows, but a wait condition that throws gets here
            // without it.
            routine.Ended = true;
            Errors::ReportCurrent();
        }
    }
    std::erase_if(routines, [](const auto& routine) { return routine->Ended; });
}

}  // namespace Cinder
