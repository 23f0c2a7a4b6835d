#pragma once

#include <array>
#include <span>

#include "Engine/Physics/Internal/ColliderIndex.h"

namespace Cinder {

class CharacterMover;

/// One move of a character: its capsule, swept step by step among the colliders nearby.
class Stride {
public:
    /// `reach` is the length of the whole move.
    Stride(const CharacterMover& character, const ColliderIndex& colliders, float reach);

    /// Gets out of whatever has moved or grown into it.
    void StepClear();

    /// Goes sideways, along walls and up steps. `footing` is how far above its lowest point it stands on the ground.
    void Walk(Vec3 displacement, float footing);
    void Rise(float height);

    /// Gives the new footing if it lands; down a steep face it slides on.
    std::optional<float> Fall(float depth);

    Vec3 Displacement() const { return Center() - start; }

    /// What it walked into.
    std::span<Collider* const> Touched() const { return {touched.data(), touchedCount}; }

private:
    struct Hit : CastHit {
        const PhysicsProxy* Proxy = nullptr;
    };

    Vec3 Center() const { return capsule.Geometry().Center; }
    float Bottom() const;

    /// Goes straight on until something is in the way, and says what.
    std::optional<Hit> Advance(Vec3 displacement);

    /// True if nothing held it up.
    bool Slide(Vec3 displacement);
    bool Climb(Vec3 displacement, float highestStep);
    bool CanStandOn(const Hit& hit) const;
    void Touch(Collider& collider);

    template <class Visitor>
    void ForEachNear(const Bounds& region, Visitor visit) const;

    const CharacterMover& mover;
    ConvexShape capsule;
    Vec3 start;

    // Fixed sizes, far beyond what one step of a person meets, keep a move from allocating.
    std::array<const PhysicsProxy*, 128> nearby{};
    size_t nearbyCount = 0;
    std::array<Collider*, 8> touched{};
    size_t touchedCount = 0;
};

}  // namespace Cinder
