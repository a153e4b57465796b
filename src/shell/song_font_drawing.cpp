// The song font: one row of 32 large cells that the lyrics are drawn with.
#include "shell/song_lyrics.h"

#include "shell/screen_record.h"
#include "shell/window.h"

Picture songFontTexture;
Sprite songGlyphSprite;

namespace {
// Each glyph is a 32 by 16 cell in a single row of the sheet, cell n starting at x = 32n.
constexpr std::int32_t cellWidth = 32;
constexpr std::int32_t cellHeight = 16;
} // namespace

void loadSongFont() {
    // The sprite is bound only after the sheet is loaded.
    songFontTexture.loadFromFile("data/images/songFont.png");
    songGlyphSprite.setTexture(songFontTexture);
}

void setSongColour(std::int32_t red, std::int32_t green, std::int32_t blue, std::int32_t alpha) {
    // Each component keeps its low 8 bits, so 300 becomes 44 and 256 becomes 0.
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
        // Letters map by code: 'A' (65) gives 1 and 'Z' (90) gives 26, which sits at x = 832.
        return character - 64;
    }
}

void drawSongGlyph(std::int32_t column, std::int32_t character) {
    songGlyphSprite.setTextureRect(
        PixelRect(cellWidth * songFontCell(character), 0, cellWidth, cellHeight));
    // Column 1 starts at lyricLeft and column 3 at lyricLeft + 64.
    songGlyphSprite.setPosition(static_cast<float>(lyricLeft + cellWidth * (column - 1)),
                                static_cast<float>(lyricTop));
    drawSprite(songGlyphSprite);
}

void drawSongText(std::int32_t column, const std::string& text) {
    // Empty text leaves no entry in the screen record.
    if (text.empty()) {
        return;
    }
    // The whole text is one record on row 0 of the lyric area, in the colour last set by
    // setSongColour.
    recordScreenText({TextArea::lyric, column, 0, lyricLeft + cellWidth * (column - 1), lyricTop,
                      songGlyphSprite.getColour(), text});
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The byte goes through unsigned char so codes above 127 stay positive.
        drawSongGlyph(column + static_cast<std::int32_t>(i), static_cast<unsigned char>(text[i]));
    }
}
