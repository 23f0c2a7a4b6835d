/*
 * Copies colliders from many objects onto one. ReadColliders adds to the lists on each call,
 * turning box, sphere and capsule shapes into world-space records, and AddCollidersTo then creates
 * one collider per record. Because the centres are world positions, the receiving object should
 * have no offset, turn or scale of its own.
 */
#include "Scripts/Optimization/CollidersCombiner.h"

#include <algorithm>

#include "Engine/Math/Bounds.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"

namespace Cinder {

void CollidersCombiner::ReadColliders(const SceneObject& object) {
    // A mirrored object has a negative scale, which would give negative sizes.
    const Vec3 scale = glm::abs(GetGlobalScale(object));
    for (const auto& component : object.Components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (collider == nullptr || collider->IsDestroyed()) continue;

        const ColliderInfo place{object.ToWorld(collider->Center)};
        if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
            // Scale works along the object's own axes, so it is applied before the turn.
            boxCollidersInfo.push_back({place, RotateScale(box->Size * scale, object.Rotation())});
        } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(collider)) {
            // A sphere can't be stretched, so the largest axis counts: radius 0.5 under scale (1,
            // 2, 3) becomes 1.5.
            sphereCollidersInfo.push_back({place, sphere->Radius * std::max({scale.x, scale.y, scale.z})});
        } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(collider)) {
            const int axis = capsule->Direction;
            // The modulo picks the two axes across the capsule: for direction 1 they are 2 and 0.
            const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            capsuleCollidersInfo.push_back({place, capsule->Radius * across, capsule->Height * scale[axis], axis});
        }
    }
}

void CollidersCombiner::AddCollidersTo(SceneObject& object) const {
    for (const BoxColliderInfo& info : boxCollidersInfo) {
        auto& box = object.Add<BoxCollider>();
        box.Center = info.Center;
        box.Size = info.Size;
    }
    for (const SphereColliderInfo& info : sphereCollidersInfo) {
        auto& sphere = object.Add<SphereCollider>();
        sphere.Center = info.Center;
        sphere.Radius = info.Radius;
    }
    for (const CapsuleColliderInfo& info : capsuleCollidersInfo) {
        auto& capsule = object.Add<CapsuleCollider>();
        capsule.Center = info.Center;
        capsule.Radius = info.Radius;
        capsule.Height = info.Height;
        capsule.Direction = info.Direction;
    }
}

Vec3 CollidersCombiner::RotateScale(Vec3 size, Quat rotation) {
    // A box of (2, 1, 4) given a quarter turn about y comes out as (4, 1, 2).
    return Bounds{.Extents = size}.Transformed({}, rotation, Vec3(1)).Extents;
}

Vec3 CollidersCombiner::GetGlobalScale(const SceneObject& object) {
    return object.WorldScale();
}

}  // namespace Cinder
