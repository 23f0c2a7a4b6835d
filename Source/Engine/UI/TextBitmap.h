#pragma once

#include <string_view>

#include "Engine/Rendering/Bitmap.h"
#include "Engine/UI/Font.h"

namespace Cinder {

/// A picture of a text, centred, wrapped and as large as fits.
Bitmap RenderText(std::string_view text, const Font& font, int width, int height);

}  // namespace Cinder
