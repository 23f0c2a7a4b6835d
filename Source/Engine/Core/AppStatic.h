#pragma once

#include <optional>
#include <utility>

namespace Cinder {

/// The untyped side of AppStatic: a list of all of them.
class AppStaticBase {
public:
    AppStaticBase(const AppStaticBase&) = delete;
    AppStaticBase& operator=(const AppStaticBase&) = delete;

    static void ResetAll() {
        for (AppStaticBase* entry = first; entry != nullptr; entry = entry->next) entry->Reset();
    }

protected:
    AppStaticBase() : next(std::exchange(first, this)) {}
    ~AppStaticBase() = default;

private:
    virtual void Reset() = 0;

    static constinit inline AppStaticBase* first = nullptr;
    AppStaticBase* next;
};

/// A static variable that is made anew when the application's scene ends, so that one process can run the game
/// twice. Only for variables of static storage duration. A static Ref needs none: it empties by itself.
template <class T>
class AppStatic final : AppStaticBase {
public:
    AppStatic() { value.emplace(); }
    explicit AppStatic(T (*makeInitial)()) : make(makeInitial) { Reset(); }

    T& operator*() { return *value; }
    T* operator->() { return &*value; }

private:
    void Reset() override {
        value.emplace();
        if constexpr (std::is_move_assignable_v<T>) {
            if (make != nullptr) *value = make();
        }
    }

    T (*make)() = nullptr;
    std::optional<T> value;
};

}  // namespace Cinder
