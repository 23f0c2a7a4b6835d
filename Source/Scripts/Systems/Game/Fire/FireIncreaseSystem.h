#pragma once

#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

/// Reserved for fires that spread; it does nothing.
class FireIncreaseSystem final : public Tornel::GameSystem {
public:
    static constexpr float minFireSpawnDistance = 1.5f;
    static constexpr float fireSpawnChance = 5;
};

}  // namespace Cinder
