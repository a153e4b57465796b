// Hot keys: grey text with gaps, blue letters over the gaps.
#pragma once

#include <cstdint>
#include <string>

#include "shell/text_area.h"

// A column that centres the text in the 40 columns.
constexpr std::int32_t centredColumn = 0;

void drawAreaText(TextArea area, std::int32_t column, std::int32_t row, const std::string& text);
// The text in grey, then hotKeys in blue at the same column (blanks draw
// nothing), then grey again. A column of centredColumn centres the text.
void drawHotKeyText(TextArea area, std::int32_t column, std::int32_t row, const std::string& text,
                    const std::string& hotKeys);
// "( es or  o)" with Y and N in blue.
void drawYesNoLine(TextArea area, std::int32_t column, std::int32_t row);
