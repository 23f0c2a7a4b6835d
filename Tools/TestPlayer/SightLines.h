#pragma once

#include <array>

#include "Engine/Math/Bounds.h"

namespace Cinder {

class ModelPart;
class SceneObject;

/// The lines along which the game's camera sees a body, and what stands on them. The test player judges whether the
/// steered body is hidden by them, and the content tests whether a part stands before a body at a spot.
namespace SightLines {

/// Fifteen points: at a tenth, three, five, seven and nine tenths of the body's height up its middle, and 0.6 of its
/// narrower half width to either side of it across the view.
inline constexpr size_t Count = 15;
std::array<Vec3, Count> PointsOn(const Bounds& body, Vec3 middle, Vec3 eye);

/// A body is hidden when more than half of its points are.
inline constexpr int HiddenPoints = Count / 2 + 1;

/// What the body's drawn parts take up; a small box about its origin when nothing of it is drawn.
Bounds OfBody(const SceneObject& body);

/// Whether the segment from `from` to `to` passes through the box.
bool Crosses(const Bounds& box, Vec3 from, Vec3 to);

/// Whether a triangle of the part, from either side, lies on the segment.
bool Blocks(const ModelPart& part, Vec3 from, Vec3 to);

/// Whether the object is scenery that can stand before a body: what the city builds, but its people, the only
/// animated figures, and what moves or burns. Markers and bodies stand outside the city.
bool IsScenery(const SceneObject& object);

/// Where the game's camera stands, once it has caught up, from a body that it follows on the street under its default
/// preset.
Vec3 StreetCameraOffset();

}  // namespace SightLines

}  // namespace Cinder
