#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "Scripts/Data/ExtinguishingArgs.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class FireSourceComponent;
class FireZone;
class ParticleEffect;

/// The aiming that the player's spray and the helpers' share.
class ExtinhuishingSystemBase : public Tornel::GameSystem {
protected:
    /// Sprays a source with a negative amount, less as its level is harder.
    void ExtinguishFire(FireSourceComponent& fireSource, float deltaIntensity, ExtinguishingArgs extinguishingArgs);

    /// Whether a burning source is within reach and within half the angle of the aim; for the player, also in sight.
    bool FireSourceIsNear(float extinguishingDistance, float activationAngle, Vec3 playerPosition, Vec3 playerForward,
                          std::span<const Ref<FireZone>> fireZones, bool forPlayer) const;

    /// Whether a fire is within reach and inside the jet's cone, which widens close to the body.
    bool FireInJet(Vec3 playerPosition, Vec3 playerForward, Vec3 firePosition, float minDot, float maxDistance) const;

    /// How well the aim meets a fire as seen from behind the body, so that a fire at its feet is still ahead.
    /// Height counts only while the helicopter flies.
    float GetDot(Vec3 playerPosition, Vec3 playerForward, Vec3 firePosition) const;

    /// Vehicles reach any height.
    bool CheckFireHeightAvailability(Vec3 playerPosition, Vec3 firePosition, bool forPlayer) const;
    static bool CheckFireHeightAvailabilityForHelper(Vec3 helperPosition, Vec3 firePosition);

    /// Has the jets throw their water onto the fire that they spray, or as far as it carries when they spray none.
    static void AimJets(std::span<const Ref<ParticleEffect>> jets, std::optional<Vec3> firePosition);

    /// The layers that stop the current body's jet.
    uint32_t GetTargetRayMask() const;
};

}  // namespace Cinder
