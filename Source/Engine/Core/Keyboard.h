#pragma once

#include <bitset>

#include "Engine/Math/Math.h"

namespace Cinder {

enum class Key { W, A, S, D, Q, E, N, Space, Count };

/// The keys and the bare mouse, which only the developer tools use; the game is played through pointer events.
class Keyboard {
public:
    bool IsHeld(Key key) const { return held[Index(key)]; }

    /// Whether the key was let go just before this frame.
    bool WasReleased(Key key) const { return released[Index(key)]; }

    void Report(Key key, bool down) {
        if (IsHeld(key) && !down) released[Index(key)] = true;
        held[Index(key)] = down;
    }

    void EndFrame() { released.reset(); }

    Vec2 MousePosition;  ///< In canvas units.
    bool CursorLocked = false;

private:
    static constexpr size_t Index(Key key) { return static_cast<size_t>(key); }

    std::bitset<static_cast<size_t>(Key::Count)> held;
    std::bitset<static_cast<size_t>(Key::Count)> released;
};

}  // namespace Cinder
