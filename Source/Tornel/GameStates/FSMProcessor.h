#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Event.h"
#include "Tornel/Extensions/LogExtensions.h"
#include "Tornel/Patterns/EnumMembers.h"

namespace Cinder::Tornel {

/// A state machine keyed by an enumeration. State is a handle that can be empty.
template <class Key, class State>
class FSMProcessor final : public Tracked {
public:
    /// After a change, with the new key.
    Event<Key> OnStateEnter;

    /// Before a change, with the old key.
    Event<Key> OnStateExit;

    Key CurrentStateKey() const { return currentStateKey; }
    const State& CurrentState() const { return currentState; }

    /// A key that is present keeps its first state.
    void AddState(Key key, State state) {
        if (Find(key) == states.end()) states.emplace_back(key, std::move(state));
    }

    const State& GetState(Key key) const {
        const auto entry = Find(key);
        if (entry == states.end()) throw KeyNotFoundError(fmt::format("There is no state {}", static_cast<int>(key)));
        return entry->second;
    }

    std::vector<State> GetAllStates() const {
        std::vector<State> all;
        for (const Entry& entry : states) all.push_back(entry.second);
        return all;
    }

    /// Changing to the current key leaves the state and enters it again.
    void ChangeState(Key key) {
        if (currentState) OnStateExit.Raise(currentStateKey);
        LogExtensions::Log(fmt::format("State changed to <color=orange>{0}</color>", NameOf(key)));
        currentState = GetState(key);
        currentStateKey = key;
        OnStateEnter.Raise(key);
    }

private:
    using Entry = std::pair<Key, State>;

    auto Find(Key key) const { return std::ranges::find(states, key, &Entry::first); }

    std::vector<Entry> states;
    Key currentStateKey{};
    State currentState{};
};

}  // namespace Cinder::Tornel
