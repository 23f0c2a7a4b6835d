/*
 * Arranges texts in boxes and checks the line count, the text size and the place of each piece,
 * then the choice of typefaces and the pixels of a rendered letter. A layout is made of pieces,
 * each with a position and a run of text whose width is scaled by the layout's final text size.
 */
#include "Engine/UI/TextLayout.h"

#include <gtest/gtest.h>

#include "Engine/UI/TextBitmap.h"

namespace Cinder {
namespace {

TextLayout Arranged(std::string_view text, const TextBox& box) {
    TextLayout layout;
    layout.Arrange(text, "", box);
    return layout;
}

TEST(TextLayoutTest, ATextWrapsOrShrinksToStayInItsBox) {
    // At size 50 the three words need two lines in a width of 260. A text that may not wrap
    // shrinks instead, and so does a single word too wide for the box, as it has no space to break
    // at. A lone space makes no line at all.
    const struct {
        const char* Text;
        Vec2 Room;
        bool Wraps;
        int Lines;
        bool Shrinks;
    } cases[] = {
        {"PUT OUT FIRES", {600, 60}, true, 1, false},  {"PUT OUT FIRES", {260, 200}, true, 2, false},
        {"PUT OUT FIRES", {260, 200}, false, 1, true}, {"PUT\nOUT", {600, 60}, false, 2, true},
        {"1234567890", {150, 200}, true, 1, true},     {"ПОТУШИ ПОЖАР", {260, 200}, true, 2, false},
        {"ลากเพื่อเคลื่อนที่", {150, 200}, true, 1, true},   {" ", {100, 100}, true, 0, false},
    };
    for (const auto& [text, room, wraps, lines, shrinks] : cases) {
        SCOPED_TRACE(text);
        const TextLayout layout = Arranged(text, {.Size = room, .TextSize = 50, .Wraps = wraps});
        EXPECT_EQ(layout.LineCount, lines);
        EXPECT_EQ(layout.TextSize < 50, shrinks);
        for (const auto& piece : layout.Pieces) {
            // Positions count from the middle of the box and mark the middle of a piece, so half
            // the piece's width is added. In a box 260 wide the sum may reach 130, plus a little
            // for rounding.
            EXPECT_LE(std::abs(piece.Position.x) + piece.Run->Width * layout.TextSize / 2, room.x / 2 + 0.01f);
            EXPECT_LE(std::abs(piece.Position.y), room.y / 2);
        }
    }
}

TEST(TextLayoutTest, EveryScriptFindsAFaceThatHasItsLetters) {
    for (const char32_t letter : std::u32string_view(U"AŞİЖỂĐกื่")) {
        EXPECT_TRUE(Typeface::For("", letter).Has(letter)) << static_cast<int>(letter);
        // A preferred face that lacks a letter must give way to one that has it, as for Latin
        // letters with a Thai face.
        EXPECT_TRUE(Typeface::For("Noto Sans Thai", letter).Has(letter)) << static_cast<int>(letter);
    }
    const TextLayout mixed = Arranged("VIPเปิด", {.Size = Vec2(1000), .TextSize = 50});
    // Latin and Thai letters come from different faces, so the text is split into two pieces. The
    // assertion guards the index below.
    ASSERT_EQ(mixed.Pieces.size(), 2u);
    EXPECT_EQ(mixed.Pieces[1].Run->Text, "เปิด");
}

TEST(TextLayoutTest, BrokenUtf8AndABoxWithoutRoomAreHarmless) {
    // Holds a byte that is never valid, a stray continuation byte and a three-byte letter cut
    // short, in a box given no size.
    EXPECT_EQ(Arranged("A\xFF\x80 \xE0\xB8", {.TextSize = 50}).LineCount, 1);
}

TEST(TextLayoutTest, APictureOfATextHasItsFillInsideItsOutline) {
    const Bitmap picture =
        RenderText("I", {.Fill = {1, 0, 0, 1}, .OutlineColor = {0, 0, 1, 1}, .Outline = 0.1f}, 200, 100);
    // The letter stands in the middle of the 200 by 100 picture: red at its centre, blue 11 pixels
    // to the right and transparent 30 pixels away.
    EXPECT_EQ(picture.At(100, 50), Rgba(255, 0, 0, 255));
    EXPECT_EQ(picture.At(111, 50), Rgba(0, 0, 255, 255));
    EXPECT_EQ(picture.At(130, 50).a, 0);
}

}  // namespace
}  // namespace Cinder
