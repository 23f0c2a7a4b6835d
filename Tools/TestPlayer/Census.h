#pragma once

#include <string>

namespace Cinder {

/// What a running game holds that a leak would make grow: objects, listeners, tweens, routines and memory.
struct Census {
    int Objects = 0;
    int Listeners = 0;
    int Tweens = 0;
    int Routines = 0;
    double MemoryMb = 0;  ///< Resident, of the whole process.

    /// Of the current scene, now.
    static Census Take();

    std::string ToString() const;
};

}  // namespace Cinder
