/*
 * Cuts a text into pieces, each a run shaped in one face, and sets them in lines at the largest
 * tried size that fits the box. Arrange shapes the text once and then tries smaller sizes without
 * shaping again, because widths are kept in ems and only the room changes. TakeLine breaks the
 * lines both for the trial and for the final placing, so the two agree as long as they are given
 * the same room.
 */
#include "Engine/UI/TextLayout.h"

#include <algorithm>
#include <bit>
#include <span>

namespace Cinder {
namespace {

using Piece = TextLayout::Piece;

// In ems.
constexpr float blankWidth = 0.3f;
constexpr float lineSpacing = 1.25f;
constexpr float capitalHeight = 0.714f;

// Shrinking by steps keeps the number of sizes in the atlas small.
constexpr float shrinkStep = 0.94f;
constexpr float smallestSize = 6;

/// Reads the character at `at` and moves past it. Broken UTF-8 gives some character and never reads past the end.
char32_t TakeCharacter(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The count of leading one bits is the length of the sequence, and the mask keeps the bits
    // that carry data: C3 A9 gives length 2, then 3 << 6 | 0x29, which is E9.
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++i) {
        character = character << 6 | (text[at++] & 0x3F);
    }
    return character;
}

void SplitIntoRuns(std::string_view text, std::string_view family, std::vector<Piece>& pieces) {
    Piece next;
    Typeface* runFace = nullptr;
    size_t runStart = 0;
    const auto endRun = [&](size_t end) {
        // With no run open this does nothing, so blanks in a row add no empty piece. Their flags
        // wait in `next` for the following run, which is why several line breaks in a row act as
        // one.
        if (runFace == nullptr) return;
        next.Run = &std::exchange(runFace, nullptr)->Shape(text.substr(runStart, end - runStart));
        pieces.push_back(std::exchange(next, {}));
    };

    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        const char32_t character = TakeCharacter(text, at);
        if (character <= ' ') {
            endRun(start);
            (character == '\n' ? next.FollowsBreak : next.FollowsBlank) = true;
            continue;
        }
        Typeface* face = &Typeface::For(family, character);
        const bool isDigit = character >= '0' && character <= '9';
        if (isDigit || face != runFace) {
            endRun(start);
            runFace = face;
            runStart = start;
        }
        if (isDigit) endRun(at);
    }
    endRun(text.size());
}

/// The width in ems of pieces set on one line.
float WidthOf(std::span<const Piece> line) {
    float width = 0;
    for (const Piece& piece : line) width += piece.Run->Width + (piece.FollowsBlank && width > 0 ? blankWidth : 0);
    return width;
}

/// Takes off the front of `rest` the pieces of one line: at least a word.
std::span<Piece> TakeLine(std::span<Piece>& rest, float room, bool wraps) {
    size_t count = 0;
    for (size_t end = 1; end <= rest.size(); ++end) {
        const bool lineEnds = end == rest.size() || rest[end].FollowsBreak;
        if (!lineEnds && !(wraps && rest[end].FollowsBlank)) continue;
        // The first word is taken even when it is too wide, so a call on a non-empty `rest`
        // shortens it and the callers' loops end.
        if (count > 0 && WidthOf(rest.first(end)) > room) break;
        count = end;
        if (lineEnds) break;
    }
    return std::exchange(rest, rest.subspan(count)).first(count);
}

Vec2 RoomInEms(const TextBox& box, float textSize) {
    return box.Size / textSize - Vec2(2 * box.Outline, 0);
}

/// The number of lines, and whether they fit.
std::pair<int, bool> Try(std::span<Piece> rest, Vec2 room, bool wraps) {
    int lines = 0;
    bool fits = true;
    // TakeLine stands left of `&&` so that it still runs, and the line is counted, after an
    // earlier line was too wide.
    for (; !rest.empty(); ++lines) fits = WidthOf(TakeLine(rest, room.x, wraps)) <= room.x && fits;
    return {lines, fits && static_cast<float>(lines - 1) * lineSpacing + 1 <= room.y};
}

float LineStart(TextAlign align, float width, float room) {
    if (align == TextAlign::Left) return -room / 2;
    return align == TextAlign::Right ? room / 2 - width : -width / 2;
}

}  // namespace

void TextLayout::Arrange(std::string_view text, std::string_view family, const TextBox& box) {
    Pieces.clear();
    SplitIntoRuns(text, family, Pieces);

    TextSize = std::max(box.TextSize, smallestSize);
    while (TextSize > smallestSize && !Try(Pieces, RoomInEms(box, TextSize), box.Wraps).second) TextSize *= shrinkStep;
    const Vec2 room = RoomInEms(box, TextSize);
    LineCount = Try(Pieces, room, box.Wraps).first;

    // Centres the block between the top of the first line's capitals and the last baseline. Two
    // lines have baselines at 0.268 and -0.982 ems, and the capitals reach 0.268 + 0.714 = 0.982.
    float baseline = (static_cast<float>(LineCount - 1) * lineSpacing - capitalHeight) / 2;
    for (std::span<Piece> rest = Pieces; !rest.empty(); baseline -= lineSpacing) {
        const std::span<Piece> line = TakeLine(rest, room.x, box.Wraps);
        float pen = LineStart(box.Align, WidthOf(line), room.x);
        for (Piece& piece : line) {
            if (piece.FollowsBlank && &piece != &line.front()) pen += blankWidth;
            piece.Position = Vec2(pen + piece.Run->Width / 2, baseline) * TextSize;
            pen += piece.Run->Width;
        }
    }
}

}  // namespace Cinder
