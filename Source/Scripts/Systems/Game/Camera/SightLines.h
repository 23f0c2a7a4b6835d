#pragma once

#include <array>
#include <cstdint>

#include "Engine/Math/Bounds.h"

namespace Cinder {

class ModelPart;
class SceneObject;
class ScenePiece;

/// The lines along which the camera sees a body, and what stands on them. The game hides what stands on them, and the
/// test player judges by them whether the steered body is hidden.
namespace SightLines {

/// Fifteen points: at a tenth, three, five, seven and nine tenths of the body's height up its middle, and 0.6 of its
/// narrower half width to either side of it across the view.
inline constexpr size_t Count = 15;
using Points = std::array<Vec3, Count>;
Points PointsOn(const Bounds& body, Vec3 middle, Vec3 eye);

/// One bit for each point, the first point lowest.
using Mask = uint16_t;
int CountOf(Mask points);

/// A body is hidden when more than half of its points are.
inline constexpr int HiddenPoints = Count / 2 + 1;

/// What the body's drawn parts take up; a small box about its origin when nothing of it is drawn.
Bounds OfBody(const SceneObject& body);

/// The box round the eye and the points, which holds every line between them.
Bounds Fan(Vec3 eye, const Points& points);

/// Whether the segment from `from` to `to` passes through the box.
bool Crosses(const Bounds& box, Vec3 from, Vec3 to);

/// Whether a triangle of the part, from either side, lies on the segment.
bool Blocks(const ModelPart& part, Vec3 from, Vec3 to);

/// The points whose lines from the eye a triangle of the part lies on.
Mask Covered(const ModelPart& part, Vec3 eye, const Points& points);

/// Whether the object is scenery that can stand before a body: what the city builds, but its people, the only
/// animated figures, and what moves or burns. Markers and bodies stand outside the city.
bool IsScenery(const SceneObject& object);

/// The piece that a part of the scenery hides with: the outermost one above it. None for what the city builds outside
/// any piece, as its ground and paint.
ScenePiece* PieceOf(const ModelPart& part);

}  // namespace SightLines

}  // namespace Cinder
