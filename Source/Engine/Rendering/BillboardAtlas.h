#pragma once

#include "Engine/Rendering/Billboard.h"
#include "Engine/Rendering/Bitmap.h"

/// One picture of all billboard shapes, painted from formulas.
namespace Cinder::BillboardAtlas {

Bitmap Paint();

/// The texture coordinates of a point of a shape's square, which runs from -1 to 1 with y up.
Vec2 PointOf(BillboardShape shape, Vec2 point);

}  // namespace Cinder::BillboardAtlas
