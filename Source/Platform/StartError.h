#pragma once

#include <stdexcept>

namespace Cinder {

/// Why the game cannot start on this machine, as one line for the player.
struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace Cinder
