// All game text: 16x16 glyphs from one font sheet on a 40-column grid.
#pragma once

#include <cstdint>
#include <string>

#include "platform/picture.h"

extern Picture fontTexture;
extern Sprite glyphSprite;

void loadFontSheet();
void setTextColour(std::int32_t red, std::int32_t green, std::int32_t blue, std::int32_t alpha);
void setNormalTextColour();
void setHighlightTextColour();
// Between these two, text is gathered and drawn in one call at the end; only
// for stretches that draw nothing but text, so the order on screen holds.
void beginTextRun();
void endTextRun();
void drawGlyph(std::int32_t areaTop, std::int32_t column, std::int32_t row, std::int32_t code);
void drawText(std::int32_t column, std::int32_t row, const std::string& text);
void drawUpperText(std::int32_t column, std::int32_t row, const std::string& text);
void drawScreenTopText(std::int32_t column, std::int32_t row, const std::string& text);
void drawNumber(std::int32_t column, std::int32_t row, std::int32_t value);
void drawUpperNumber(std::int32_t column, std::int32_t row, std::int32_t value);
void drawScreenTopNumber(std::int32_t column, std::int32_t row, std::int32_t value);
void drawCentredLines(const std::string& text);
void drawCentredLinesFrom(std::int32_t firstRow, const std::string& text);
