#pragma once

#include "Scripts/Components/MoveHelper.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder::Game::Helper {

/// Shows the movement hint as play begins.
class HelperSystem final : public Tornel::GameSystem {
public:
    Ref<MoveHelper> _moveHelper;

    void OnInit() override { _moveHelper->ShowHelper(); }
};

}  // namespace Cinder::Game::Helper
