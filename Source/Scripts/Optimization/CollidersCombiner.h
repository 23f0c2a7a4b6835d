#pragma once

#include <vector>

#include "Engine/Math/Math.h"

namespace Cinder {

class SceneObject;

struct ColliderInfo {
    Vec3 Center;
};

struct BoxColliderInfo : ColliderInfo {
    Vec3 Size;
};

struct SphereColliderInfo : ColliderInfo {
    float Radius = 0;
};

struct CapsuleColliderInfo : ColliderInfo {
    float Radius = 0;
    float Height = 0;
    int Direction = 1;  ///< 0 for x, 1 for y, 2 for z.
};

/// Notes colliders in world space, so that one object at the origin can stand in for their objects.
class CollidersCombiner {
public:
    std::vector<BoxColliderInfo> boxCollidersInfo;
    std::vector<SphereColliderInfo> sphereCollidersInfo;
    std::vector<CapsuleColliderInfo> capsuleCollidersInfo;

    /// The records have no rotation: a slanted box becomes the box around it, and a capsule keeps its axis.
    void ReadColliders(const SceneObject& object);
    void AddCollidersTo(SceneObject& object) const;

    /// The size along the world's axes of a box that is turned so.
    static Vec3 RotateScale(Vec3 size, Quat rotation);
    static Vec3 GetGlobalScale(const SceneObject& object);
};

}  // namespace Cinder
