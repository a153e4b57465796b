// What the text console drew in the current frame, kept so that tests can
// read a screen without looking at pixels. Every frame starter clears it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/picture.h"
#include "shell/text_area.h"

struct ScreenTextEntry {
    TextArea area;
    std::int32_t column;
    std::int32_t row;
    std::int32_t x;
    std::int32_t y;
    Colour colour;
    std::string text;
};

void clearScreenRecord();
void recordScreenText(const ScreenTextEntry& entry);
const std::vector<ScreenTextEntry>& screenRecord();

// The row as a player sees it: later text overwrites earlier text, blanks
// leave what lies below. Columns 1 to 40 (and beyond, when drawn there).
std::string screenRowText(TextArea area, std::int32_t row);
// True when some drawn text contains the given words.
bool screenShows(const std::string& words);
