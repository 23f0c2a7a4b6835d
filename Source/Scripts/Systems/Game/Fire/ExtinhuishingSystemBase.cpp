/*
 * Holds the geometry that decides whether a jet meets a fire, and the step that turns spray into
 * lost intensity. FireSourceIsNear answers whether there is anything to spray at all, while
 * FireInJet judges one fire against the cone. Both measure the aim through GetDot, where a larger
 * value means a better aim. Positions, aims and limits come from the caller, but several answers
 * also depend on the body that the player controls at that moment.
 */
#include "Scripts/Systems/Game/Fire/ExtinhuishingSystemBase.h"

#include <algorithm>
#include <cmath>

#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Physics/Physics.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/Player.h"
#include "Scripts/PhysicsLayers.h"

namespace Cinder {
namespace {

constexpr float heightReach = 1.5f;
constexpr float viewpointSetback = 2;
constexpr Vec3 flameMiddle{0, 0.7f, 0};

/// Water lands in the flames rather than at their foot.
constexpr Vec3 wetHeight{0, 0.4f, 0};

// Closer than half a unit the cone opens up, as far as this share of its cosine.
constexpr float coneNarrowingPerUnit = 2;
constexpr float widestConeShare = 0.4f;

bool WithinHeightReach(float bodyHeight, Vec3 firePosition) {
    return std::abs(bodyHeight - firePosition.y) <= heightReach;
}

}  // namespace

void ExtinhuishingSystemBase::AimJets(std::span<const Ref<ParticleEffect>> jets, std::optional<Vec3> firePosition) {
    for (const auto& jet : jets) {
        // An empty position clears the target, so a jet doesn't keep aiming at a fire it has left.
        jet->Target = firePosition ? std::optional(*firePosition + wetHeight) : std::nullopt;
    }
}

void ExtinhuishingSystemBase::ExtinguishFire(FireSourceComponent& fireSource, float deltaIntensity,
                                             ExtinguishingArgs extinguishingArgs) {
    // Difficulty divides the amount, so it must not be zero: -3 at a difficulty of 2 asks for
    // -1.5.
    const float difficulty = fireSource.AttachedFireZone->CurrentFireSourceLevelData.ExtinguishingDifficulty;
    const float applied = fireSource.ChangeIntensity(deltaIntensity / difficulty, extinguishingArgs);
    // Progress is told what ChangeIntensity returned, not the amount that was asked for.
    GameData->ExtinguishingProgress.DecreaseFire(fireSource, applied, extinguishingArgs);
}

bool ExtinhuishingSystemBase::FireSourceIsNear(float extinguishingDistance, float activationAngle, Vec3 playerPosition,
                                               Vec3 playerForward, std::span<const Ref<FireZone>> fireZones,
                                               bool forPlayer) const {
    // The angle spans the whole cone, so half of it is the limit to either side: 90 degrees gives
    // the cosine of 45, about 0.71.
    const float minDot = std::cos(activationAngle / 2 * DegreesToRadians);
    // The ray cast stands last, so it runs only for the player and only for a fire that has passed
    // the plain arithmetic tests.
    const auto isNear = [&](const Ref<FireSourceComponent>& source) {
        const Vec3 fire = source->Position();
        return !source->FireLuquidated() && glm::distance(playerPosition, fire) <= extinguishingDistance &&
               CheckFireHeightAvailability(playerPosition, fire, forPlayer) &&
               GetDot(playerPosition, playerForward, fire) >= minDot &&
               !(forPlayer && Physics::CastLine(playerPosition, fire + flameMiddle, GetTargetRayMask()));
    };
    return std::ranges::any_of(fireZones,
                               [&](const auto& zone) { return std::ranges::any_of(zone->FireSources, isNear); });
}

bool ExtinhuishingSystemBase::FireInJet(Vec3 playerPosition, Vec3 playerForward, Vec3 firePosition, float minDot,
                                        float maxDistance) const {
    const float distance = glm::distance(playerPosition, firePosition);
    // Scaling a positive minDot down widens the cone. The factor is 1 from half a unit on, 0.6 at
    // 0.3 units and held at 0.4 from 0.2 units inwards, so a minDot of 0.9 becomes 0.54 at 0.3
    // units.
    const float narrowing = std::clamp(coneNarrowingPerUnit * distance, widestConeShare, 1.0f);
    return distance <= maxDistance && GetDot(playerPosition, playerForward, firePosition) >= minDot * narrowing;
}

float ExtinhuishingSystemBase::GetDot(Vec3 playerPosition, Vec3 playerForward, Vec3 firePosition) const {
    // The viewpoint lies two units back along the aim. A fire exactly at the body then gives twice
    // the forward vector, a dot of 1 for a level aim, where the plain difference would have no
    // direction.
    Vec3 toFire = firePosition - (playerPosition - viewpointSetback * playerForward);
    // Without its height, a fire above or below the body is judged by its bearing alone. The
    // forward vector keeps its tilt, so a sloping aim still lowers the result.
    if (PlayerControlsData->CurrentControl() != CurrentControl::Helicopter_Player) toFire.y = 0;
    return glm::dot(playerForward, Normalized(toFire));
}

bool ExtinhuishingSystemBase::CheckFireHeightAvailability(Vec3 playerPosition, Vec3 firePosition,
                                                          bool forPlayer) const {
    if (!forPlayer) return WithinHeightReach(playerPosition.y, firePosition);
    // Only the runner is limited, and by the height of the current body. The playerPosition passed
    // in counts only for a helper.
    return PlayerControlsData->CurrentControl() != CurrentControl::Running_Player ||
           WithinHeightReach(PlayerControlsData->CurrentPlayer()->Position().y, firePosition);
}

bool ExtinhuishingSystemBase::CheckFireHeightAvailabilityForHelper(Vec3 helperPosition, Vec3 firePosition) {
    return WithinHeightReach(helperPosition.y, firePosition);
}

uint32_t ExtinhuishingSystemBase::GetTargetRayMask() const {
    return PlayerControlsData->CurrentControl() == CurrentControl::Running_Player ? PhysicsLayers::RunnerJetMask
                                                                                  : PhysicsLayers::VehicleJetMask;
}

}  // namespace Cinder
