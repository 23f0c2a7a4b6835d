#pragma once

#include <optional>

#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class GameUIScreen;
class ResourceStorage;

/// Wears the firefighter's mask down close to a fire and lets it recover further off. While it is spent the screen
/// pulses dark.
class ProtectMaskSystem final : public Tornel::GameSystemWithScreen<GameUIScreen> {
public:
    float protectMaskDecreaseSpeed = 2;
    float blinkFrequency = 1;

    void OnInit() override;
    void OnUpdate() override;

private:
    static constexpr float smokeDistance = 1.7f;
    static constexpr float recoveryFactor = 3;
    static constexpr float spentStock = 0.5f;
    static constexpr float darkestAlpha = 0.85f;
    static constexpr float lightestAlpha = 0.55f;
    static constexpr float clearDuration = 0.5f;

    std::optional<ResourceStorage>& CurrentMask() const;
    bool PlayerAvailability() const;
    std::optional<float> DistanceToNearestFire() const;

    void OnEnterToFire();
    void OnExitFromFire();
    void StartDarkScreenBlink();

    bool playerInFireZone = false;
    bool screenIsBlink = false;
    Tween clearTween;
};

}  // namespace Cinder
