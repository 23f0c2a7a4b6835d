/*
 * Gathers the scenery colliders below an object into solids, hands a Surface made of them to the
 * current Crowd, and answers queries from that Surface. Until there is a ground, or after a bake
 * that found no scenery, Sample gives nothing and FindPath an empty path.
 */
#include "Engine/Navigation/Navigation.h"

#include <algorithm>

#include "Engine/Navigation/Internal/Crowd.h"
#include "Engine/Physics/Collider.h"

namespace Cinder::Navigation {
namespace {

void CollectScenery(const SceneObject& object, const BakeSettings& settings, std::vector<Solid>& scenery) {
    const auto& excluded = settings.Excluded;
    // Returning here also skips the children, so one excluded or inactive object removes its whole
    // subtree.
    if (!object.IsActiveInScene() || std::find(excluded.begin(), excluded.end(), &object) != excluded.end()) return;

    for (const auto& component : object.Components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (collider == nullptr || collider->IsDestroyed() || !collider->IsEnabled() || !collider->IsScenery())
            continue;
        if (const Solid solid = collider->WorldSolid(); !solid.IsEmpty()) scenery.push_back(solid);
    }
    for (const auto& child : object.Children()) CollectScenery(*child, settings, scenery);
}

// Needs at least one solid, as it starts from the front one; Bake checks for that first.
Bounds CoveredArea(const std::vector<Solid>& scenery, const std::optional<Bounds>& limit) {
    Bounds area = scenery.front().Enclosure();
    for (const Solid& solid : scenery) area = area.Including(solid.Enclosure());
    if (!limit) return area;
    // The limit replaces the horizontal extent outright, even where it is wider than the scenery.
    // The height still comes from the scenery, so the limit's own y is ignored.
    return {{limit->Center.x, area.Center.y, limit->Center.z}, {limit->Extents.x, area.Extents.y, limit->Extents.z}};
}

}  // namespace

void Bake(const SceneObject& root, const BakeSettings& settings) {
    std::vector<Solid> scenery;
    CollectScenery(root, settings, scenery);
    Crowd::Current().SetGround(
        scenery.empty() ? nullptr : std::make_unique<Surface>(settings, CoveredArea(scenery, settings.Area), scenery));
}

std::optional<Vec3> Sample(Vec3 point, float maxDistance, uint32_t areaMask) {
    Surface* surface = Crowd::Current().Ground();
    // Everything baked carries the one area bit, so a mask without it can match nothing.
    if (surface == nullptr || (areaMask & WalkableArea) == 0) return std::nullopt;
    const auto spot = surface->Nearest(point, maxDistance);
    return spot ? std::optional(spot->Point) : std::nullopt;
}

Path FindPath(Vec3 from, Vec3 to) {
    Surface* surface = Crowd::Current().Ground();
    return surface != nullptr ? surface->FindPath(from, to) : Path{};
}

}  // namespace Cinder::Navigation
