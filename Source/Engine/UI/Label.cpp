/*
 * Holds a label's text and lays it out on demand: Lines compares the inputs of the last layout
 * with the present ones, so no setter has to announce a change.
 */
#include "Engine/UI/Label.h"

#include <fmt/format.h>

#include "Engine/UI/TextLayout.h"

namespace Cinder {

struct Label::Cache {
    std::string Text;
    std::string Face;
    TextBox Box;
    TextLayout Layout;
};

Label::Label(std::string_view initialText) : text(initialText) {}

// Defined here because the unique_ptr can delete a Cache only where that type is complete.
Label::~Label() = default;

void Label::SetNumber(long long number) {
    const fmt::format_int digits(number);
    text.assign(digits.data(), digits.size());
}

const TextLayout& Label::Lines() const {
    if (!cache) cache = std::make_unique<Cache>();
    const TextBox box{.Size = Rect().Size(), .TextSize = Size, .Outline = font.Outline, .Align = Align, .Wraps = Wraps};
    if (cache->Text != text || cache->Face != Face() || cache->Box != box) {
        cache->Layout.Arrange(text, Face(), box);
        cache->Text = text;
        cache->Face = Face();
        cache->Box = box;
    }
    return cache->Layout;
}

}  // namespace Cinder
