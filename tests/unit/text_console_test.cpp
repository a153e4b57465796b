/*
 * Tests the text console's placement, splitting, colours and glyphs by reading the screen record
 * that each draw call appends to. The test window opens once through useTestWindow. Each test then
 * starts in maze mode inside a fresh frame, and TearDown presents the frame and puts maze mode
 * back. The pixel test also reads the presented window back and compares it with the font sheet.
 */
#include <gtest/gtest.h>

#include <SFML/Graphics/Texture.hpp>

#include "shell/screen_record.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "support/test_window.h"
#include "world/player_record.h"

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
    // "@" ends a line. In "A@@B" the empty middle line takes row 2 but draws nothing, so B lands
    // on row 3.
    drawCentredLines("A@@B");
    ASSERT_EQ(screenRecord().size(), 2u); // the empty row draws nothing
    EXPECT_EQ(screenRecord()[0].column, 20);
    EXPECT_EQ(screenRecord()[0].row, 1);
    EXPECT_EQ(screenRecord()[1].column, 20);
    EXPECT_EQ(screenRecord()[1].row, 3);

    clearScreenRecord();
    // A 40-character line centres at column 1 and a 39-character line also at column 1, while a
    // 42-character line goes to column 0, one 16-pixel cell left of textLeft. The trailing "@"
    // adds no fourth entry.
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
    // The expected positions agree with 16-pixel columns counted from 1 and 18-pixel rows counted
    // from 0. Column 3, row 2 gives (+32, +36) from the area's corner.
    drawText(1, 0, "low");
    EXPECT_EQ(lastEntry().y, lowerTextTop);
    drawUpperText(3, 2, "up");
    EXPECT_EQ(lastEntry().y, upperTextTop + 36);
    EXPECT_EQ(lastEntry().x, textLeft + 32);
    player.screenMode = ScreenMode::location;
    drawText(1, 0, "low");
    EXPECT_EQ(lastEntry().y, locationLowerTextTop);
    drawUpperText(1, 0, "up");
    EXPECT_EQ(lastEntry().y, locationUpperTextTop);
    drawScreenTopText(1, 0, "top");
    // Screen-top text starts at y 16 in both modes. Row 1 in maze mode falls 18 pixels lower, at
    // 34.
    EXPECT_EQ(lastEntry().y, 16);
    player.screenMode = ScreenMode::maze;
    drawScreenTopText(1, 1, "top");
    EXPECT_EQ(lastEntry().y, 34);
}

TEST_F(TextConsole, NumbersAndRowsAsShown) {
    drawNumber(1, 0, -5);
    EXPECT_EQ(lastEntry().text, "-5");
    drawUpperNumber(1, 0, 1234567);
    EXPECT_EQ(lastEntry().text, "1234567");
    drawText(35, 4, "0123456789");
    // Columns count from 1 but the row string from index 0, so column 35 is index 34.
    EXPECT_EQ(screenRowText(TextArea::lower, 4).substr(34), "0123456789");

    // A menu line's key fills the blank of the line drawn below it.
    drawUpperText(8, 2, "( ) Save current character");
    // The overlay's blank does not erase the "(" already drawn at column 8, and its S lands in
    // column 9, inside the brackets.
    drawUpperText(8, 2, " S");
    EXPECT_EQ(screenRowText(TextArea::upper, 2).substr(7, 26), "(S) Save current character");
}

TEST_F(TextConsole, ColourComponentsKeepTheirLowBits) {
    // Each component keeps its low 8 bits: 256 becomes 0, -1 becomes 255 and 300 becomes 44.
    setTextColour(256, -1, 300, 255);
    drawText(1, 0, "c");
    EXPECT_EQ(lastEntry().colour, sf::Color(0, 255, 44, 255));
    setNormalTextColour();
    drawText(1, 0, "c");
    EXPECT_EQ(lastEntry().colour, sf::Color(215, 215, 215, 255));
    setHighlightTextColour();
    drawText(1, 0, "c");
    EXPECT_EQ(lastEntry().colour, sf::Color(40, 96, 244, 255));
    setNormalTextColour();
}

// The glyph of "0" is sheet cell 16 (column 0, row 1) and lands on the grid.
TEST_F(TextConsole, GlyphPixelsLandOnTheGrid) {
    sf::Image sheet;
    // Sheet cells are 16 pixels square, so glyph 16 starts at sheet pixel (0, 16).
    ASSERT_TRUE(sheet.loadFromFile("data/images/qvfont.png"));
    // White text, so a lit glyph pixel shows as a high red value on screen, compared against the
    // sheet's alpha.
    setTextColour(255, 255, 255, 255);
    drawUpperText(3, 2, "0");
    presentFrame();
    sf::Texture shot;
    shot.create(gameWindow.getSize().x, gameWindow.getSize().y);
    shot.update(gameWindow);
    const sf::Image screen = shot.copyToImage();
    const int left = textLeft + 32;
    const int top = upperTextTop + 36;
    int lit = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool glyphOn = sheet.getPixel(x, 16 + y).a > 128;
            const bool screenOn = screen.getPixel(left + x, top + y).r > 128;
            EXPECT_EQ(glyphOn, screenOn) << x << "," << y;
            lit += screenOn;
        }
    }
    // Needed because a glyph missing from both the sheet and the screen would also pass the
    // comparison.
    EXPECT_GT(lit, 10);
    setNormalTextColour();
    // TearDown presents a frame again, so a new frame is begun here after this test's own
    // presentFrame.
    beginFrame();
}
