/*
 * Gathers the pillars and the shapes to fit in OnEnable, then on each frame with `enable` set
 * stretches those shapes over the pillars' bounding rectangle in x and z. The lookup by name
 * happens only in OnEnable, so a pillar added or renamed later is not measured until the component
 * is enabled again. Positions are read afresh each frame, so the shapes follow a pillar that is
 * moved.
 */
#include "Scripts/Tools/UnlockZoneScaler.h"

#include "Engine/Scene/Scene.h"

namespace Cinder {
namespace {

constexpr float farthestPillar = 2000;
constexpr float colliderHeight = 6;
constexpr float grassHeight = 1;
constexpr float grassPlaneSize = 10;
constexpr float grassInset = 0.97f;

bool NameContains(const SceneObject& object, std::string_view part) {
    return object.Name.find(part) != std::string::npos;
}

void Place(SceneObject& object, Vec3 position, Vec3 localScale) {
    object.SetPosition(position);
    object.SetLocalScale(localScale);
}

}  // namespace

void UnlockZoneScaler::OnEnable() {
    pillars.clear();
    for (const auto& child : Object().Children()) {
        if (child->Name == "Strip") strip = *child;
        if (NameContains(*child, "pillar")) pillars.emplace_back(*child);
    }
    const SceneObject* parent = Object().Parent();
    for (const auto& sibling : (parent != nullptr ? *parent : Scene::Current().Root()).Children()) {
        if (NameContains(*sibling, "SceneObject")) {
            collider = *sibling;
        } else if (NameContains(*sibling, "GrassPlane")) {
            grass = *sibling;
        }
    }
}

void UnlockZoneScaler::OnFrame() {
    if (!enable) return;
    Vec3 min(farthestPillar);
    // The bounds start inside out, so the first pillar within 2000 of the origin replaces both.
    // With no pillars max - min stays at -4000, which the clamp below turns into a size of zero.
    Vec3 max(-farthestPillar);
    for (const auto& pillar : pillars) {
        min = glm::min(min, pillar->Position());
        max = glm::max(max, pillar->Position());
    }
    const Vec3 size = glm::max(max - min, Vec3(0));
    const Vec3 center{(min.x + max.x) / 2, strip->Position().y, (min.z + max.z) / 2};

    // The strip's local y takes the extent along z, and its own z scale is kept. Pillars spanning
    // x 2 to 12 and z 0 to 20 give a centre of 7 and 10 and a scale of 10 by 20.
    Place(*strip, center, {size.x, size.z, strip->LocalScale().z});
    if (collider) Place(*collider, center, {size.x, colliderHeight, size.z});
    if (grass) {
        // Dividing by 10 turns a length into a plane's scale, and the inset keeps the lawn just
        // inside the pillars: an extent of 20 gives 1.94.
        Place(*grass, {center.x, grassHeight, center.z},
              Vec3(size.x / grassPlaneSize, 1, size.z / grassPlaneSize) * grassInset);
    }
}

}  // namespace Cinder
