#pragma once

#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

/// Puts the scene's bodies and fire zones into the shared records. It comes before every system that reads them.
class ReferencesFindSystem final : public Tornel::GameSystem {
public:
    void OnInit() override;
};

}  // namespace Cinder
