#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Cinder {

/// Names one subscription, for taking it back.
enum class ListenerToken : uint64_t { None = 0 };

/// What an Event does whatever its arguments are: keeping the list of listeners.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;

    void Remove(ListenerToken token);

    /// Takes back the last subscription of this member function of this owner, if there is one.
    template <class Owner, class Method>
    void Remove(const Owner* owner, Method method) {
        Remove(Find(Identify(owner, method)));
    }

    template <class Owner, class Method>
    bool Contains(const Owner* owner, Method method) const {
        return Find(Identify(owner, method)) != ListenerToken::None;
    }

    /// Takes back every subscription of this owner.
    template <class Owner>
    void RemoveAll(const Owner* owner) {
        RemoveOwner(Identify(owner, nullptr));
    }

    void Clear() { listeners.reset(); }

    /// The listeners whose owners still live.
    int Count() const;

    /// The subscriptions held by all events together, for finding leaks.
    static int TotalListeners();

protected:
    ~EventBase() = default;

    struct Identity {
        LifeId Life;                    // of a Tracked owner
        const void* Address = nullptr;  // of any other
        std::array<char, 2 * sizeof(void*)> Method{};

        bool operator==(const Identity&) const = default;
    };

    struct Listener {
        explicit Listener(const Identity& identity);
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;
        virtual ~Listener();

        bool HasEnded() const { return Who.Life != LifeId{} && !Who.Life.IsAlive(); }

        Identity Who;
        ListenerToken Token;
    };

    using List = std::vector<std::shared_ptr<Listener>>;

    template <class Owner, class Callback>
    static Identity Identify(const Owner* owner, const Callback& callback) {
        Identity identity;
        if constexpr (std::is_base_of_v<Tracked, Owner>) {
            identity.Life = static_cast<const Tracked*>(owner)->Life();
        } else {
            identity.Address = owner;
        }
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            static_assert(sizeof callback <= sizeof identity.Method);
            std::memcpy(identity.Method.data(), &callback, sizeof callback);
        }
        return identity;
    }

    /// Takes over the listener. Not a template, which keeps each subscription cheap to compile.
    ListenerToken Adopt(Listener* listener);

    std::shared_ptr<const List> Snapshot() const { return listeners; }

private:
    ListenerToken Find(const Identity& identity) const;
    void RemoveOwner(const Identity& owner);
    List& Editable();

    std::shared_ptr<List> listeners;  // Copied before a change while a raise walks it.
};

/// A multicast callback. A raise calls the listeners that stood when it began, in their order, without allocating;
/// an exception from one of them ends the raise. A listener takes either all the arguments or none.
template <class... Args>
class Event final : public EventBase {
public:
    /// Subscribes a member function of `owner`, or any callable. It ends with a Tracked owner.
    template <class Owner, class Callback>
    ListenerToken Add(Owner* owner, Callback callback) {
        const Identity identity = Identify(owner, callback);
        if constexpr (!std::is_member_function_pointer_v<Callback>) {
            return Adopt(new Bound<Callback>(identity, std::move(callback)));
        } else {
            auto call = [owner, callback]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<Callback, Owner*, Args...>) {
                    (owner->*callback)(args...);
                } else {
                    (owner->*callback)();
                }
            };
            return Adopt(new Bound<decltype(call)>(identity, call));
        }
    }

    /// Subscribes a callable that has no owner; what it captures must outlive the subscription.
    template <class Callback>
    ListenerToken Add(Callback callback) {
        return Adopt(new Bound<Callback>({}, std::move(callback)));
    }

    /// Subscribes a member function unless it is subscribed already.
    template <class Owner, class Method>
    void AddUnique(Owner* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        if (!Contains(owner, method)) Add(owner, method);
    }

    void Raise(Args... args) const {
        const auto snapshot = Snapshot();
        if (!snapshot) return;
        for (const auto& listener : *snapshot) {
            if (!listener->HasEnded()) static_cast<Callable&>(*listener).Call(args...);
        }
    }

private:
    struct Callable : Listener {
        using Listener::Listener;
        virtual void Call(Args... args) = 0;
    };

    template <class Callback>
    struct Bound final : Callable {
        Bound(const Identity& identity, Callback callback) : Callable(identity), Target(std::move(callback)) {}

        void Call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<Callback&, Args...>) {
                Target(args...);
            } else {
                Target();
            }
        }

        Callback Target;
    };
};

}  // namespace Cinder
