#pragma once

#include <string_view>
#include <vector>

#include "Engine/UI/Label.h"
#include "Engine/UI/Typeface.h"

namespace Cinder {

/// The room that a text has, and how it may use it.
struct TextBox {
    Vec2 Size;
    float TextSize = 0;  ///< The largest wanted.
    float Outline = 0;   ///< In ems; it needs room too.
    TextAlign Align = TextAlign::Center;
    bool Wraps = false;

    bool operator==(const TextBox&) const = default;
};

/// A text broken into lines and runs, at the largest size that fits its box. Digits are runs of their own, so that
/// every number is drawn from the same ten pictures.
struct TextLayout {
    /// Letters are drawn this many ems fatter than their face makes them.
    static constexpr float Fattening = 0.016f;

    struct Piece {
        const TextRun* Run = nullptr;
        bool FollowsBlank = false;
        bool FollowsBreak = false;
        Vec2 Position;  ///< The middle of its baseline, from the centre of the box with y up.
    };

    /// Uses the memory of the previous layout again.
    void Arrange(std::string_view text, std::string_view family, const TextBox& box);

    std::vector<Piece> Pieces;
    float TextSize = 0;
    int LineCount = 0;
};

}  // namespace Cinder
