#pragma once

#include <string>

#include "Engine/Math/Math.h"

namespace Cinder {

/// The look of a text, whatever its size.
struct Font {
    /// A font family of the system, used in bold; empty for the default. Scripts that it lacks come from another.
    std::string Face;
    Color Fill{1};
    Color OutlineColor{0, 0, 0, 1};
    float Outline = 0;  ///< Its thickness, as a share of the text size.
    float Shadow = 0;   ///< How much further the outline reaches downwards, likewise.

    bool operator==(const Font&) const = default;
};

}  // namespace Cinder
