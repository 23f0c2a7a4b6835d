#pragma once

#include "Engine/Physics/Collider.h"
#include "Support/SceneTest.h"

namespace Cinder {

/// A box collider on a new object, from its lower to its upper corner.
inline BoxCollider& AddBox(Vec3 min, Vec3 max, int layer = 0) {
    SceneObject& object = Scene::Current().Create("Box", (min + max) / 2.0f);
    object.Layer = layer;
    auto& box = object.Add<BoxCollider>();
    box.Size = max - min;
    return box;
}

inline BoxCollider& AddTrigger(Vec3 min, Vec3 max) {
    BoxCollider& box = AddBox(min, max);
    box.IsTrigger = true;
    return box;
}

/// Level with y = 0, and as wide as the town's.
inline BoxCollider& AddGround(float halfWidth = 100) {
    return AddBox({-halfWidth, -1, -halfWidth}, {halfWidth, 0, halfWidth});
}

/// Twelve steps, 2 wide, that rise along +z from z = 2 to a floor at height 3, which reaches from z = 6 to z = 12.
inline void AddStairsToUpperFloor() {
    constexpr int steps = 12;
    for (int i = 0; i < steps; ++i) {
        const float share = static_cast<float>(i) / steps;
        AddBox({-1, 0, 2 + 4 * share}, {1, 3 * (share + 1.0f / steps), 6});
    }
    AddBox({-4, 2.8f, 6}, {4, 3, 12});
}

/// Writes down what its object is told, as "+Name " for a beginning and "-Name " for an end.
class TouchRecorder : public Component {
public:
    std::string Triggers;
    std::string Contacts;

    void OnTriggerEnter(SceneObject& other) override { Triggers += "+" + other.Name + " "; }
    void OnTriggerExit(SceneObject& other) override { Triggers += "-" + other.Name + " "; }
    void OnContactBegin(SceneObject& other) override { Contacts += "+" + other.Name + " "; }
    void OnContactEnd(SceneObject& other) override { Contacts += "-" + other.Name + " "; }
};

}  // namespace Cinder
