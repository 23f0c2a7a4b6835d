#pragma once

#include "Platform/Services/DeviceServices.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

/// Gives a pulse at each small success and when the water runs out, and vibrates while the tank refills.
class VibrationSystem final : public Tornel::GameSystem {
public:
    /// Both obey the vibration switch.
    void Vibrate(HapticPattern type) const;
    void LongVibration() const;

    void OnInit() override;

private:
    void OnFrame() override;

    bool inHydrantZone = false;
};

}  // namespace Cinder
