#pragma once

#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

/// Decides when the player's record is written: at each step of progress, and on a pause or quit. Other changes, money
/// among them, wait for the next of those.
class SavingSystem final : public Tornel::GameSystem {
public:
    void Save();

    void OnInit() override { SubscribeSavesEvents(); }
    void OnPause(bool paused) override;
    void OnQuit() override { Save(); }

private:
    void SubscribeSavesEvents();
};

}  // namespace Cinder
