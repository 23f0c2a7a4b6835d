#pragma once

#include <span>
#include <string>

#include "Content/City/CityPlan.h"
#include "Scripts/Data/GameZoneID.h"

// The scene objects of which the city is put together. Places are given in the space of the parent.
namespace Cinder {

class BoxCollider;

/// An object at the prop's place, of scale 1 whatever the prop's, with the model below it and no colliders. It is a
/// piece of scenery that hides as one, unless it travels or is animated.
SceneObject& AddScenery(SceneObject& parent, const PropPlan& prop);

/// The same with the model's colliders.
SceneObject& AddProp(SceneObject& parent, const PropPlan& prop);

/// An empty object at the prop's place.
SceneObject& AddAnchor(SceneObject& parent, const PropPlan& prop);

/// Gives an object that stands at the prop's place the colliders of its model.
void AddColliders(SceneObject& anchor, const PropPlan& prop);

/// An unseen obstacle, whose object stands in the middle of its floor.
BoxCollider& AddBox(SceneObject& parent, std::string name, const Bounds& box);
BoxCollider& AddTrigger(SceneObject& parent, std::string name, const Bounds& box);
GameZoneBoundsComponent& AddVolume(SceneObject& parent, std::string name, GameZoneID kind, const Bounds& box);

/// An object with a child at each of the points.
SceneObject& AddMarkers(SceneObject& parent, std::string name, std::span<const Vec3> points);

}  // namespace Cinder
