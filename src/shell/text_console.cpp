/*
 * Draws all game text as 16x16 glyphs cut from one font sheet, on a grid where column 1 starts at
 * textLeft and rows are 18 pixels apart from the top of the chosen area. Each string is logged
 * with recordScreenText and queued as glyph triangles in pendingGlyphs. It is drawn at once unless
 * beginTextRun has opened a run; in that case endTextRun draws the whole batch in one call.
 * loadFontSheet sets the sprite's texture and fills the glyphInk table that the batch uses to skip
 * transparent texels.
 */
#include "shell/text_console.h"

#include <sstream>
#include <vector>

#include "shell/picture_files.h"
#include "shell/screen_record.h"
#include "shell/sprite_batch.h"
#include "shell/window.h"
#include "world/player_record.h"

Picture fontTexture;
Sprite glyphSprite;

namespace {

constexpr std::int32_t screenTopAreaY = 16;

std::int32_t lowerAreaTop() {
    return player.screenMode == ScreenMode::location ? locationLowerTextTop : lowerTextTop;
}

std::int32_t upperAreaTop() {
    return player.screenMode == ScreenMode::location ? locationUpperTextTop : upperTextTop;
}

// The font sheet cell of a character code. Control codes and high bytes have
// none: a rectangle left of the sheet, as the glyph sprite always showed.
PixelRect glyphRect(std::int32_t code) {
    const std::int32_t cell = code - 32;
    if (cell >= 0) {
        // Sixteen cells per sheet row, counted from code 32: 'A' (65) is cell 33, at x 16, y 32.
        return PixelRect(16 * (cell % 16), 16 * (cell / 16), 16, 16);
    }
    return PixelRect(16 * cell, 0, 16, 16);
}

// Glyphs waiting to be drawn in one call: one sprite draw each cost more than
// the pixels they cover.
std::vector<SpriteVertex> pendingGlyphs;
bool textRunOpen = false;

// The visible part of every character code's cell, read when a sheet loads:
// the fill of the transparent rest costs as much as the glyph (a space all of
// it).
constexpr int codeCount = 256;
PixelRect glyphInk[codeCount];

void readGlyphInk() {
    const Image sheet = fontTexture.copyToImage();
    // Codes start at -128 because drawString reads each char as signed; the table index is code +
    // 128, from 0 to 255.
    for (int code = -128; code < 128; ++code) {
        glyphInk[code + 128] = visiblePart(sheet, glyphRect(code));
    }
}

void drawPendingGlyphs() {
    // A sprite without a texture draws nothing.
    if (pendingGlyphs.empty() || glyphSprite.getTexture() == nullptr) {
        // The batch is emptied even when nothing draws, so the next flush never repeats these
        // glyphs.
        pendingGlyphs.clear();
        return;
    }
    drawTriangles(pendingGlyphs, *glyphSprite.getTexture());
    pendingGlyphs.clear();
}

void drawString(TextArea area, std::int32_t areaTop, std::int32_t column, std::int32_t row,
                const std::string& text) {
    if (text.empty()) {
        return;
    }
    // The whole string is logged with its pixel position and colour before its glyphs are queued;
    // column 3, row 2 lies at textLeft + 32, areaTop + 36.
    recordScreenText({area, column, row, textLeft + 16 * (column - 1), areaTop + 18 * row,
                      glyphSprite.getColour(), text});
    const Colour colour = glyphSprite.getColour();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::int32_t x = textLeft + 16 * (column + static_cast<std::int32_t>(i) - 1);
        const std::int32_t code = static_cast<signed char>(text[i]);
        // An empty ink rectangle, as for a space, adds no triangles, yet the next glyph still
        // moves on by 16 pixels.
        appendSprite(pendingGlyphs, static_cast<float>(x), static_cast<float>(areaTop + 18 * row),
                     glyphRect(code), glyphInk[code + 128], colour);
    }
    // Outside a run each string is its own draw call.
    if (!textRunOpen) {
        drawPendingGlyphs();
    }
}

std::string numberText(std::int32_t value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace

void loadFontSheet() {
    // Only 1 and 0 choose a sheet; any other value leaves the texture, the sprite and the ink
    // table as they were.
    if (player.plainFont == 1) {
        fontTexture.loadFromFile(pictureFile(GamePicture::plainFont));
    } else if (player.plainFont == 0) {
        fontTexture.loadFromFile(pictureFile(GamePicture::smoothFont));
    } else {
        return;
    }
    glyphSprite.setTexture(fontTexture, false);
    readGlyphInk();
}

void setTextColour(std::int32_t red, std::int32_t green, std::int32_t blue, std::int32_t alpha) {
    // Each channel keeps its low eight bits, so 256 becomes 0 and -1 becomes 255.
    glyphSprite.setColour(
        Colour(static_cast<std::uint8_t>(red & 0xFF), static_cast<std::uint8_t>(green & 0xFF),
               static_cast<std::uint8_t>(blue & 0xFF), static_cast<std::uint8_t>(alpha & 0xFF)));
}

void setNormalTextColour() {
    setTextColour(215, 215, 215, 255);
}

void setHighlightTextColour() {
    setTextColour(40, 96, 244, 255);
}

void beginTextRun() {
    textRunOpen = true;
}

void endTextRun() {
    textRunOpen = false;
    drawPendingGlyphs();
}

// Draws at once with the whole cell rather than through the batch, so inside an open run it lands
// under text gathered before it.
void drawGlyph(std::int32_t areaTop, std::int32_t column, std::int32_t row, std::int32_t code) {
    glyphSprite.setTextureRect(glyphRect(code));
    glyphSprite.setPosition(static_cast<float>(textLeft + 16 * (column - 1)),
                            static_cast<float>(areaTop + 18 * row));
    drawSprite(glyphSprite);
}

void drawText(std::int32_t column, std::int32_t row, const std::string& text) {
    drawString(TextArea::lower, lowerAreaTop(), column, row, text);
}

void drawUpperText(std::int32_t column, std::int32_t row, const std::string& text) {
    drawString(TextArea::upper, upperAreaTop(), column, row, text);
}

void drawScreenTopText(std::int32_t column, std::int32_t row, const std::string& text) {
    drawString(TextArea::screenTop, screenTopAreaY, column, row, text);
}

void drawNumber(std::int32_t column, std::int32_t row, std::int32_t value) {
    drawText(column, row, numberText(value));
}

void drawUpperNumber(std::int32_t column, std::int32_t row, std::int32_t value) {
    drawUpperText(column, row, numberText(value));
}

void drawScreenTopNumber(std::int32_t column, std::int32_t row, std::int32_t value) {
    drawScreenTopText(column, row, numberText(value));
}

void drawCentredLinesFrom(std::int32_t firstRow, const std::string& text) {
    std::int32_t row = firstRow;
    std::string line;
    // The loop runs one past the end so the last line is drawn; each '@' ends a line, and an empty
    // line still takes its row. For "AB@CDEF", AB starts at column 20 and CDEF at 19.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '@') {
            line += text[i];
            continue;
        }
        const std::int32_t column = (40 - static_cast<std::int32_t>(line.size())) / 2 + 1;
        drawText(column, row, line);
        line.clear();
        ++row;
    }
}

void drawCentredLines(const std::string& text) {
    drawCentredLinesFrom(1, text);
}
