/*
 * Draws text into one of the console's text areas, optionally centred on its 40 columns. It also
 * lays highlighted hot-key letters over grey text.
 */
#include "shell/hot_keys.h"

#include "shell/text_console.h"

void drawAreaText(TextArea area, std::int32_t column, std::int32_t row, const std::string& text) {
    if (column == centredColumn) {
        // Centring example: a text of 10 characters starts at (40 - 10) / 2 + 1 = 16.
        column = (40 - static_cast<std::int32_t>(text.size())) / 2 + 1;
    }
    switch (area) {
    case TextArea::upper:
        drawUpperText(column, row, text);
        break;
    case TextArea::screenTop:
        drawScreenTopText(column, row, text);
        break;
    default:
        drawText(column, row, text);
        break;
    }
}

void drawHotKeyText(TextArea area, std::int32_t column, std::int32_t row, const std::string& text,
                    const std::string& hotKeys) {
    if (column == centredColumn) {
        // The column is centred here against text, so hotKeys lands on the same column instead of
        // being centred by its own length inside drawAreaText.
        column = (40 - static_cast<std::int32_t>(text.size())) / 2 + 1;
    }
    setNormalTextColour();
    drawAreaText(area, column, row, text);
    if (!hotKeys.empty()) {
        setHighlightTextColour();
        drawAreaText(area, column, row, hotKeys);
        setNormalTextColour();
    }
}

void drawYesNoLine(TextArea area, std::int32_t column, std::int32_t row) {
    drawHotKeyText(area, column, row, "( es or  o)", " Y      N  ");
}
