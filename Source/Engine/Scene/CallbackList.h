#pragma once

#include <cstdint>
#include <vector>

namespace Cinder {

class Component;

/// The live components that take one of the recurring callbacks, in execution order.
class CallbackList {
public:
    CallbackList(void (Component::*method)(), uint8_t flag) : callback(method), bit(flag) {}

    static bool RunsBefore(const Component& a, const Component& b);

    void Add(Component& component);
    void Run();

    /// Forgets those that are no longer live or have declined the callback.
    void Prune();

private:
    void (Component::*callback)();
    uint8_t bit;
    std::vector<Component*> components;
    bool sorted = true;
};

}  // namespace Cinder
