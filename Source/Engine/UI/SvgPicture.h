#pragma once

#include <string>

#include "Engine/Math/Math.h"
#include "Engine/Rendering/Bitmap.h"

namespace Cinder {

/// The drawing behind a sprite. Its `<svg>` tag gives its size in canvas units by `viewBox="0 0 W H"`.
class SvgPicture {
public:
    /// `file` names an asset. A wrong one throws AssetError, here or when it is drawn.
    explicit SvgPicture(std::string file);

    Vec2 Size() const { return size; }

    /// The border that nine-slicing keeps; 0 for a picture that is not sliced.
    float Slice() const { return slice; }

    /// At so many pixels a unit.
    Bitmap Draw(float scale) const;

private:
    std::string name;
    std::string source;
    Vec2 size;
    float slice = 0;
};

}  // namespace Cinder
