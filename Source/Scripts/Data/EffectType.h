#pragma once

namespace Cinder {

/// The one-shot effects of ParticleEffectsProduceSystem.
enum class EffectType {
    Car_Improve,
    Player_Improve,
    Helper_Improve,
    Fire_Base_Improve,
    Unlock_Zone,
    Helicopter_Improve,
    Zone_Liquidate,
};

}  // namespace Cinder
