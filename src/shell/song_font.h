// The song font: one row of 32 large cells that the lyrics are drawn with.
#pragma once

#include <cstdint>
#include <string>

#include "platform/picture.h"

extern Picture songFontTexture;
extern Sprite songGlyphSprite;

// Loads the song font's sheet and binds it to the song glyph sprite;
// done with the other shared pictures at every game start.
void loadSongFont();
// The binding alone, for a sheet loaded with other pictures.
void bindSongFont();
void setSongColour(std::int32_t red, std::int32_t green, std::int32_t blue, std::int32_t alpha);
// The sheet cell of a character: space 0, "A" to "Z" 1 to 26, then ! ? ' - .
std::int32_t songFontCell(std::int32_t character);
void drawSongGlyph(std::int32_t column, std::int32_t character);
void drawSongText(std::int32_t column, const std::string& text);
