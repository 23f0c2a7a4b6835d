#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/UI/Font.h"
#include "Engine/UI/Graphic.h"

namespace Cinder {

struct TextLayout;

enum class TextAlign { Left, Center, Right };

/// Shows a UTF-8 text, centred vertically in the rectangle of its object and shrunk as far as needed to fit it.
class Label final : public Graphic {
public:
    explicit Label(std::string_view initialText = {});
    ~Label() override;

    /// The height of the letters' em square in canvas units, when the text fits.
    float Size = 48;
    TextAlign Align = TextAlign::Center;

    /// Whether lines may break at blanks, besides at "\n".
    bool Wraps = false;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value) { text.assign(value); }

    /// Plain decimal digits.
    void SetNumber(long long number);

    const Cinder::Font& Font() const { return font; }
    void SetFont(const Cinder::Font& value) { font = value; }

    /// The face of a language, which holds over that of every font set before or after.
    void OverrideFace(std::string_view face) { faceOverride.assign(face); }
    const std::string& Face() const { return faceOverride.empty() ? font.Face : faceOverride; }

    /// Its lines as they fit its rectangle; worked out again only after a change.
    const TextLayout& Lines() const;

private:
    struct Cache;

    std::string text;
    Cinder::Font font;
    std::string faceOverride;
    mutable std::unique_ptr<Cache> cache;
};

}  // namespace Cinder
