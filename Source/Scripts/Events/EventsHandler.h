#pragma once

#include <algorithm>
#include <list>
#include <type_traits>
#include <utility>

#include "Engine/Core/Event.h"

namespace Cinder {

/// The listeners of one call-queue number.
template <class... Args>
struct EventDataWithArg {
    EventDataWithArg(int callQueue, size_t serial) : CallQueue(callQueue), Serial(serial) {}

    int CallQueue;
    size_t Serial;  ///< How many buckets its queue had before it.
    Cinder::Event<Args...> Event;
};

using EventData = EventDataWithArg<>;

/// Buckets of listeners in rising order of their numbers. One that is made during a call takes part from the next.
template <class... Args>
class EventQueue {
public:
    Event<Args...>& At(int callQueue) {
        auto bucket = std::ranges::find_if(buckets, [=](const Bucket& other) { return other.CallQueue >= callQueue; });
        if (bucket == buckets.end() || bucket->CallQueue != callQueue) {
            bucket = buckets.emplace(bucket, callQueue, buckets.size());
        }
        return bucket->Event;
    }

    template <class... Listener>
    void Remove(Listener... listener) {
        for (Bucket& bucket : buckets) bucket.Event.Remove(listener...);
    }

    void Call(Args... args) const {
        const size_t known = buckets.size();
        for (const Bucket& bucket : buckets) {
            if (bucket.Serial < known) bucket.Event.Raise(args...);
        }
    }

private:
    using Bucket = EventDataWithArg<Args...>;

    std::list<Bucket> buckets;
};

template <class T = void>
class EventsHandler;

/// An ordered event: listeners with a lower call-queue number run first, equal ones in the order they subscribed.
template <>
class EventsHandler<void> {
public:
    /// Subscribes a member function of `owner`, or any callable. It ends with a Tracked owner.
    template <class Owner, class Callback>
    void AddListener(Owner* owner, Callback callback, int callQueue = 0) {
        eventsDataQueue.At(callQueue).Add(owner, std::move(callback));
    }

    void CallEvent() const { eventsDataQueue.Call(); }

private:
    EventQueue<> eventsDataQueue;
};

/// An ordered event with an argument. Every listener that takes it runs before every one that does not, whatever
/// their numbers.
template <class T>
class EventsHandler : public EventsHandler<> {
public:
    template <class Owner, class Callback>
    void AddListener(Owner* owner, Callback callback, int callQueue = 0) {
        if constexpr (TakesArgument<Owner, Callback>()) {
            eventsWithArgsDataQueue.At(callQueue).Add(owner, std::move(callback));
        } else {
            EventsHandler<>::AddListener(owner, std::move(callback), callQueue);
        }
    }

    /// Takes back a member function that takes the argument, once from each number.
    template <class Owner, class Method>
    void RemoveListener(Owner* owner, Method method) {
        static_assert(TakesArgument<Owner, Method>(), "A listener without the argument cannot be removed");
        eventsWithArgsDataQueue.Remove(owner, method);
    }

    void CallEvent(T argument) const {
        eventsWithArgsDataQueue.Call(argument);
        EventsHandler<>::CallEvent();
    }

private:
    template <class Owner, class Callback>
    static constexpr bool TakesArgument() {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            return std::is_invocable_v<Callback, Owner*, T>;
        } else {
            return std::is_invocable_v<Callback&, T>;
        }
    }

    EventQueue<T> eventsWithArgsDataQueue;
};

}  // namespace Cinder
