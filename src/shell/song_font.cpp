// The song font: one row of 32 large cells that the lyrics are drawn with.
#include "shell/song_font.h"

#include "shell/picture_files.h"
#include "shell/screen_record.h"
#include "shell/settings.h"
#include "shell/window.h"

Picture songFontTexture;
Sprite songGlyphSprite;

namespace {
constexpr std::int32_t cellWidth = 32;
constexpr std::int32_t cellHeight = 16;

// The left edge of a column's cell. A script may give any 32-bit column and
// any length of text, so the sum is taken in 64 bits.
std::int64_t columnLeft(std::int64_t column) {
    return lyricLeft + std::int64_t{cellWidth} * (column - 1);
}

// A cell wholly off the window is drawn nowhere; the cells drawn thus lie
// within a few window widths of 0, where every position fits 32 bits.
bool onWindow(std::int64_t column) {
    const std::int64_t left = columnLeft(column);
    return left > -cellWidth && left < windowWidth;
}
} // namespace

void loadSongFont() {
    songFontTexture.loadFromFile(pictureFile(GamePicture::songFont));
    bindSongFont();
}

void bindSongFont() {
    songGlyphSprite.setTexture(songFontTexture);
}

void setSongColour(std::int32_t red, std::int32_t green, std::int32_t blue, std::int32_t alpha) {
    songGlyphSprite.setColour(
        Colour(static_cast<std::uint8_t>(red & 0xFF), static_cast<std::uint8_t>(green & 0xFF),
               static_cast<std::uint8_t>(blue & 0xFF), static_cast<std::uint8_t>(alpha & 0xFF)));
}

std::int32_t songFontCell(std::int32_t character) {
    switch (character) {
    case ' ':
        return 0;
    case '!':
        return 27;
    case '?':
        return 28;
    case '\'':
        return 29;
    case '-':
        return 30;
    case '.':
        return 31;
    default:
        return character - 64;
    }
}

void drawSongGlyph(std::int32_t column, std::int32_t character) {
    if (!onWindow(column)) {
        return;
    }
    songGlyphSprite.setTextureRect(
        PixelRect(cellWidth * songFontCell(character), 0, cellWidth, cellHeight));
    songGlyphSprite.setPosition(static_cast<float>(columnLeft(column)),
                                static_cast<float>(lyricTop));
    drawSprite(songGlyphSprite);
}

void drawSongText(std::int32_t column, const std::string& text) {
    // The glyphs on the window are one run; only they are drawn and recorded.
    std::size_t first = 0;
    while (first < text.size() && !onWindow(column + static_cast<std::int64_t>(first))) {
        ++first;
    }
    std::size_t end = first;
    while (end < text.size() && onWindow(column + static_cast<std::int64_t>(end))) {
        ++end;
    }
    if (first == end) {
        return;
    }
    const auto firstColumn = static_cast<std::int32_t>(column + static_cast<std::int64_t>(first));
    recordScreenText({TextArea::lyric, firstColumn, 0,
                      static_cast<std::int32_t>(columnLeft(firstColumn)), lyricTop,
                      songGlyphSprite.getColour(), text.substr(first, end - first)});
    for (std::size_t i = first; i < end; ++i) {
        drawSongGlyph(firstColumn + static_cast<std::int32_t>(i - first),
                      static_cast<unsigned char>(text[i]));
    }
}
