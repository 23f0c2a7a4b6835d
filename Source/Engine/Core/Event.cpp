/*
 * Keeps the subscriptions of an event, whatever its arguments. Adding and removing go through
 * Editable, which hands out a list that no raise is walking, while lookups and counts read the
 * list as it stands.
 */
#include "Engine/Core/Event.h"

#include <algorithm>

namespace Cinder {
namespace {
uint64_t lastToken = 0;
int totalListeners = 0;
}  // namespace

// The increment comes first, so tokens start at 1 and 0 stays free for None.
EventBase::Listener::Listener(const Identity& identity) : Who(identity), Token(ListenerToken{++lastToken}) {
    ++totalListeners;
}

EventBase::Listener::~Listener() {
    --totalListeners;
}

void EventBase::Remove(ListenerToken token) {
    if (!listeners || token == ListenerToken::None) return;
    std::erase_if(Editable(), [token](const auto& listener) { return listener->Token == token; });
}

int EventBase::Count() const {
    if (!listeners) return 0;
    return static_cast<int>(
        std::count_if(listeners->begin(), listeners->end(), [](const auto& entry) { return !entry->HasEnded(); }));
}

// Listeners whose owner has ended still count here until a later change to their event drops them,
// unlike in Count.
int EventBase::TotalListeners() {
    return totalListeners;
}

ListenerToken EventBase::Adopt(Listener* listener) {
    // Owned before the list is touched, so the listener is freed if growing the list throws.
    std::shared_ptr<Listener> owned(listener);
    return Editable().emplace_back(std::move(owned))->Token;
}

ListenerToken EventBase::Find(const Identity& identity) const {
    if (!listeners) return ListenerToken::None;
    // Searches from the back, so of two equal subscriptions the later one is found.
    const auto found = std::find_if(listeners->rbegin(), listeners->rend(),
                                    [&](const auto& listener) { return listener->Who == identity; });
    return found == listeners->rend() ? ListenerToken::None : (*found)->Token;
}

void EventBase::RemoveOwner(const Identity& owner) {
    if (!listeners) return;
    std::erase_if(Editable(), [&](const auto& listener) {
        return listener->Who.Life == owner.Life && listener->Who.Address == owner.Address;
    });
}

EventBase::List& EventBase::Editable() {
    if (!listeners) {
        listeners = std::make_shared<List>();
    } else if (listeners.use_count() > 1) {
        // Copies only the pointers: a raise keeps the old list, and both lists share the
        // listeners.
        listeners = std::make_shared<List>(*listeners);
    }
    std::erase_if(*listeners, [](const auto& listener) { return listener->HasEnded(); });
    return *listeners;
}

}  // namespace Cinder
