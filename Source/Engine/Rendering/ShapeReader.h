#pragma once

#include <optional>
#include <string_view>

#include "Engine/Rendering/Shape.h"

namespace Cinder {

class ModelLine;

/// A shape without its colours, and how it lies relative to the position on its line.
struct PosedShape {
    Cinder::Shape Shape;
    Mat4 Pose{1};
};

/// Takes the size and the shape's own options from a line of that kind; nothing if the kind is no shape.
/// `position` is the one that the line gives.
std::optional<PosedShape> ReadShape(std::string_view kind, ModelLine& line, Vec3 position);

}  // namespace Cinder
