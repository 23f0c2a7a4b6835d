#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace Cinder {

/// Names one lifetime. The default names none and is never alive.
struct LifeId {
    uint32_t Slot = 0;
    uint32_t Generation = 0;

    bool IsAlive() const;
    bool operator==(const LifeId&) const = default;
};

/// Base of whatever a Ref can point to, and of owners whose listeners and tweens end with them. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    LifeId Life() const { return life; }

protected:
    ~Tracked();

private:
    LifeId life;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A handle that reads as empty once its target is freed; using an empty one throws NullReferenceError.
/// T may be an incomplete type wherever the handle is only stored or passed on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer), life(pointer ? static_cast<const Tracked*>(pointer)->Life() : LifeId{}) {}
    Ref(T& reference) : Ref(&reference) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
        : target(other.Get()), life(other.Life()) {}

    T* Get() const { return life.IsAlive() ? target : nullptr; }
    LifeId Life() const { return life; }
    explicit operator bool() const { return life.IsAlive(); }

    T* operator->() const {
        if (!life.IsAlive()) ThrowEmptyRef(typeid(T*));
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// All empty handles are equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    LifeId life;
};

}  // namespace Cinder
