#pragma once

#include <string_view>

#include "Engine/UI/Bitmap.h"
#include "Engine/UI/Font.h"

namespace Cinder {

/// A picture of a text, centred, wrapped and as large as fits. Its colours are not multiplied by their alpha.
Bitmap RenderText(std::string_view text, const Font& font, int width, int height);

}  // namespace Cinder
