/*
 * Runs one recurring callback over raw component pointers. Add lists a component once, marking
 * that by a bit in `listed`; Run sorts if needed, calls, then prunes, which clears the bit so that
 * a component can be listed again.
 */
#include "Engine/Scene/CallbackList.h"

#include <algorithm>

#include "Engine/Core/Errors.h"
#include "Engine/Scene/Component.h"

namespace Cinder {

bool CallbackList::RunsBefore(const Component& a, const Component& b) {
    return std::pair(a.ExecutionOrder(), a.serial) < std::pair(b.ExecutionOrder(), b.serial);
}

void CallbackList::Add(Component& component) {
    if (((component.declined | component.listed) & bit) != 0) return;
    component.listed |= bit;
    // Comparing with the last entry is enough, as those before it are already in order.
    sorted = sorted && (components.empty() || RunsBefore(*components.back(), component));
    components.push_back(&component);
}

void CallbackList::Run() {
    if (!std::exchange(sorted, true)) {
        std::sort(components.begin(), components.end(), [](auto* a, auto* b) { return RunsBefore(*a, *b); });
    }
    // The count is fixed beforehand, so a component added by a callback waits for the next run.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (component.live && component.started) Errors::Guard([&] { (component.*callback)(); });
    }
    Prune();
}

void CallbackList::Prune() {
    std::erase_if(components, [this](Component* component) {
        if (component->live && (component->declined & bit) == 0) return false;
        component->listed &= ~bit;
        return true;
    });
}

}  // namespace Cinder
