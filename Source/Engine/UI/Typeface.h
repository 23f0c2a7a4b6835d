#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Math.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the library's name for it

namespace Cinder {

class Typeface;

/// Characters that are shaped and drawn as one picture: a word or a single digit. It lives as long as the process.
struct TextRun {
    Typeface* Face = nullptr;
    std::string Text;
    float Width = 0;  ///< In ems.
    int Id = 0;
};

/// How much of each pixel a shape covers, in rows from the top.
struct Coverage {
    glm::ivec2 Size{};
    Vec2 Origin;  ///< The middle of the run's baseline, in pixels from the top left.
    std::vector<uint8_t> Pixels;
};

/// One font file of the system. Faces are opened on first use and shared.
class Typeface {
public:
    /// The bold face of a family if it has the character, or else the nearest face that does.
    static Typeface& For(std::string_view family, char32_t character);

    explicit Typeface(const std::string& file);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    bool Has(char32_t character) const;
    const TextRun& Shape(std::string_view text);

    /// The run at so many pixels an em, grown on every side by `spread` pixels, which rounds its corners.
    Coverage Draw(const TextRun& run, int pixelsPerEm, float spread);

private:
    void SetSize(int pixelsPerEm);

    _TTF_Font* font = nullptr;
    int currentSize = 0;
    std::map<std::string, TextRun, std::less<>> runs;
};

}  // namespace Cinder
