/*
 * Checks the text console's drawing calls through the screen record, which keeps each string's
 * area, row, column, pixel place, colour and text, and through captured frames. The fixture begins
 * a frame on window style 0 in maze mode and presents it afterwards. Tests that change the text
 * colour set the normal colour back. The pixel tests compare a glyph with the font sheet, and
 * compare whole strings and text runs with frames drawn one glyph sprite at a time.
 */
#include <gtest/gtest.h>

#include "platform/picture.h"
#include "shell/picture_files.h"
#include "shell/screen_record.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "support/picture_test_support.h"
#include "support/test_window.h"
#include "world/player_record.h"

using picture_test::blackColour;
using picture_test::presentAndCapture;

namespace {

class TextConsole : public testing::Test {
  protected:
    void SetUp() override {
        useTestWindow(0);
        player.screenMode = ScreenMode::maze;
        beginFrame();
    }
    void TearDown() override {
        presentFrame();
        player.screenMode = ScreenMode::maze;
    }
};

const ScreenTextEntry& lastEntry() {
    return screenRecord().back();
}

} // namespace

TEST_F(TextConsole, CentredLinesSplitAtEveryAt) {
    drawCentredLines("A@@B");
    ASSERT_EQ(screenRecord().size(), 2u); // the empty row draws nothing
    EXPECT_EQ(screenRecord()[0].column, 20);
    // With no start row given, the first line lands on row 1, and the empty middle line still uses
    // up row 2.
    EXPECT_EQ(screenRecord()[0].row, 1);
    EXPECT_EQ(screenRecord()[1].column, 20);
    EXPECT_EQ(screenRecord()[1].row, 3);

    clearScreenRecord();
    // The lines go to rows 5, 6 and 7. The 40-character line starts at column 1, the 42-character
    // one at column 0, one 16-pixel cell left of textLeft, and the 39-character one at column 1.
    // The trailing @ adds no entry.
    drawCentredLinesFrom(5, std::string(40, 'x') + "@" + std::string(42, 'y') + "@" +
                                std::string(39, 'z') + "@");
    ASSERT_EQ(screenRecord().size(), 3u);
    EXPECT_EQ(screenRecord()[0].column, 1);
    EXPECT_EQ(screenRecord()[0].row, 5);
    EXPECT_EQ(screenRecord()[1].column, 0);
    EXPECT_EQ(screenRecord()[1].x, textLeft - 16);
    EXPECT_EQ(screenRecord()[2].column, 1);
    EXPECT_EQ(screenRecord()[2].row, 7);

    clearScreenRecord();
    drawCentredLines("");
    EXPECT_TRUE(screenRecord().empty());
}

TEST_F(TextConsole, AreasFollowTheScreenMode) {
    drawText(1, 0, "low");
    EXPECT_EQ(lastEntry().y, lowerTextTop);
    drawUpperText(3, 2, "up");
    // Row 2, column 3 of the upper area lies 2 rows of 18 pixels and 2 cells of 16 pixels from its
    // top-left corner.
    EXPECT_EQ(lastEntry().y, upperTextTop + 36);
    EXPECT_EQ(lastEntry().x, textLeft + 32);
    player.screenMode = ScreenMode::location;
    drawText(1, 0, "low");
    EXPECT_EQ(lastEntry().y, locationLowerTextTop);
    drawUpperText(1, 0, "up");
    EXPECT_EQ(lastEntry().y, locationUpperTextTop);
    // Screen-top text does not depend on the mode: row 0 is at y 16 in location mode, and row 1 is
    // 18 pixels lower, at 34, in maze mode.
    drawScreenTopText(1, 0, "top");
    EXPECT_EQ(lastEntry().y, 16);
    player.screenMode = ScreenMode::maze;
    drawScreenTopText(1, 1, "top");
    EXPECT_EQ(lastEntry().y, 34);
}

TEST_F(TextConsole, NumbersAndRowsAsShown) {
    // Numbers are written in full, with their sign.
    drawNumber(1, 0, -5);
    EXPECT_EQ(lastEntry().text, "-5");
    drawUpperNumber(1, 0, 1234567);
    EXPECT_EQ(lastEntry().text, "1234567");
    drawText(35, 4, "0123456789");
    // Column 35 is index 34 of the row text, so the ten digits fill columns 35 to 44 and the row
    // text runs past column 40 to hold them.
    EXPECT_EQ(screenRowText(TextArea::lower, 4).substr(34), "0123456789");

    // A menu line's key fills the blank of the line drawn below it.
    drawUpperText(8, 2, "( ) Save current character");
    // The leading space of " S" leaves the "(" underneath in place, and the S fills the blank
    // inside the brackets.
    drawUpperText(8, 2, " S");
    EXPECT_EQ(screenRowText(TextArea::upper, 2).substr(7, 26), "(S) Save current character");
}

TEST_F(TextConsole, ColourComponentsKeepTheirLowBits) {
    // Only the low 8 bits of each component are kept: 256 gives 0, -1 gives 255 and 300 gives 44.
    setTextColour(256, -1, 300, 255);
    drawText(1, 0, "c");
    EXPECT_EQ(lastEntry().colour, Colour(0, 255, 44, 255));
    setNormalTextColour();
    drawText(1, 0, "c");
    EXPECT_EQ(lastEntry().colour, Colour(215, 215, 215, 255));
    setHighlightTextColour();
    drawText(1, 0, "c");
    EXPECT_EQ(lastEntry().colour, Colour(40, 96, 244, 255));
    setNormalTextColour();
}

// The glyph of "0" is sheet cell 16 (column 0, row 1) and lands on the grid.
TEST_F(TextConsole, GlyphPixelsLandOnTheGrid) {
    Image sheet;
    ASSERT_TRUE(loadImageFile(pictureFile(GamePicture::plainFont), sheet));
    setTextColour(255, 255, 255, 255);
    drawUpperText(3, 2, "0");
    const Image& screen = presentAndCapture();
    const int left = textLeft + 32;
    const int top = upperTextTop + 36;
    int lit = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // A sheet alpha above 128 marks a glyph pixel and a screen red above 128 marks a drawn
            // one, and the two must agree across the whole 16 by 16 cell.
            const bool glyphOn = sheet.getPixel(x, 16 + y).a > 128;
            const bool screenOn = screen.getPixel(left + x, top + y).r > 128;
            EXPECT_EQ(glyphOn, screenOn) << x << "," << y;
            lit += screenOn;
        }
    }
    // At least 11 lit pixels are required, so an empty glyph matching an empty screen cannot pass.
    EXPECT_GT(lit, 10);
    setNormalTextColour();
    beginFrame();
}

namespace {

// Two overlapping strings in two colours, one half transparent, with a
// control code and a high byte that have no cell on the sheet.
const std::string firstLine = std::string("Ab\x01 z") + static_cast<char>(0xE9);
const std::string secondLine = "Qq!";

// The second string starts one column to the right of the first on the same row and is half
// transparent, so both the blending and the drawing order show in the overlapping pixels.
void drawLines() {
    setTextColour(200, 100, 50, 255);
    drawUpperText(2, 1, firstLine);
    setTextColour(30, 220, 90, 128);
    drawUpperText(3, 1, secondLine);
}

} // namespace

// Text is drawn in one call per string, or per run: the pixels are those of
// one sprite per glyph.
TEST_F(TextConsole, BatchedTextShowsWhatGlyphSpritesShow) {
    setTextColour(200, 100, 50, 255);
    for (std::size_t i = 0; i < firstLine.size(); ++i) {
        // Each byte, including the high one cast to signed char, goes to drawGlyph at its own
        // column, 2 + i for the first line and 3 + i for the second.
        drawGlyph(upperTextTop, 2 + static_cast<std::int32_t>(i), 1,
                  static_cast<signed char>(firstLine[i]));
    }
    setTextColour(30, 220, 90, 128);
    for (std::size_t i = 0; i < secondLine.size(); ++i) {
        drawGlyph(upperTextTop, 3 + static_cast<std::int32_t>(i), 1, secondLine[i]);
    }
    // Kept as a copy, because two more frames are captured before the comparison.
    const Image sprites = presentAndCapture();

    beginFrame();
    drawLines();
    const Image strings = presentAndCapture();

    beginFrame();
    // The same strings are drawn again, this time inside a text run.
    beginTextRun();
    drawLines();
    endTextRun();
    const Image run = presentAndCapture();

    const PictureSize size = sprites.getSize();
    int differing = 0;
    int lit = 0;
    for (unsigned y = 0; y < size.y; ++y) {
        for (unsigned x = 0; x < size.x; ++x) {
            const Colour expected = sprites.getPixel(x, y);
            // A pixel counts once if either the string frame or the run frame differs there from
            // the sprite frame.
            differing += strings.getPixel(x, y) != expected || run.getPixel(x, y) != expected;
            lit += expected != blackColour;
        }
    }
    EXPECT_EQ(differing, 0);
    // More than 100 lit pixels are required, so frames that all came out blank cannot pass.
    EXPECT_GT(lit, 100);
    setNormalTextColour();
    beginFrame();
}
