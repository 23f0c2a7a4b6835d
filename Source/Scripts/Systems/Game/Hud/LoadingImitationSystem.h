#pragma once

#include "Scripts/Screens/LoadingUIScreen.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

/// Holds the place of a staged wait within the game scene; the loading scene has made that needless.
class LoadingImitationSystem final : public Tornel::GameSystemWithScreen<LoadingUIScreen> {
public:
    float loadingDuration = 0;

    void OnInit() override {}
};

}  // namespace Cinder
