/*
 * Shows a price list six rows at a time and lets the player scroll or pick a row by its digit.
 * runPriceList loops: it clamps the caller's scroll, builds the keys it accepts, and holds a frame
 * drawn by drawList until one of them comes. It then moves the scroll or returns. drawList draws
 * names, units, the purse line and prices in the normal colour, then digits and scroll marks in
 * the highlight colour, and ends back on the normal colour.
 */
#include "shell/scrolled_list_screens.h"

#include <algorithm>

#include "shell/number_format.h"
#include "shell/place_kit_loop.h"
#include "shell/text_console.h"

namespace {

constexpr std::int32_t firstListRow = 2;
constexpr std::int32_t unitColumn = 34;
constexpr std::int32_t digitColumn = 2;

// The scroll that shows the last row on the last line; below 0 for a list
// shorter than the screen, which then never reaches it and keeps its "{".
std::int32_t scrollMaximum(const std::vector<PriceRow>& rows) {
    // With 10 rows this gives 4; with 4 rows it gives -2.
    return static_cast<std::int32_t>(rows.size()) - listRowsShown;
}

std::int32_t lastScroll(const std::vector<PriceRow>& rows) {
    return std::max<std::int32_t>(0, scrollMaximum(rows));
}

// With 10 rows and scroll 8, two rows show; a scroll at or past the end shows none.
std::int32_t rowsOnScreen(const std::vector<PriceRow>& rows, std::int32_t scroll) {
    return std::clamp<std::int32_t>(static_cast<std::int32_t>(rows.size()) - scroll, 0,
                                    listRowsShown);
}

void drawList(const PriceList& list, const std::vector<PriceRow>& rows, std::int32_t scroll) {
    const std::int32_t shown = rowsOnScreen(rows, scroll);
    drawHotKeyText(TextArea::lower, centredColumn, 0, list.title, list.titleHotKeys);
    // Only rows scroll to scroll + shown - 1 are read, which stay inside rows because shown is
    // clamped.
    for (std::int32_t r = 0; r < shown; ++r) {
        drawText(1, firstListRow + r, list.rowPrefix + rows[scroll + r].name);
        if (!list.unitWord.empty()) {
            drawText(unitColumn, firstListRow + r, list.unitWord);
        }
    }
    if (list.purseLine != nullptr) {
        list.purseLine();
    }
    for (std::int32_t r = 0; r < shown; ++r) {
        const std::int32_t price = rows[scroll + r].price;
        drawText(list.priceColumn(price), firstListRow + r, formatWithComma(price));
    }
    // The highlight colour covers only the digits and the marks; normal is restored before
    // returning so later drawing is unaffected.
    setHighlightTextColour();
    for (std::int32_t r = 0; r < shown; ++r) {
        drawText(digitColumn, firstListRow + r, std::to_string(r + 1));
    }
    if (scroll > 0) {
        drawText(digitColumn, firstListRow - 1, "}");
    }
    if (scroll != scrollMaximum(rows)) {
        drawText(digitColumn, firstListRow + listRowsShown, "{");
    }
    setNormalTextColour();
}

} // namespace

std::int32_t runPriceList(const PriceList& list, const std::vector<PriceRow>& rows,
                          std::int32_t& scroll) {
    for (;;) {
        // A scroll kept from a longer list is brought inside this one.
        scroll = std::clamp(scroll, 0, lastScroll(rows));
        std::vector<std::string> keys = {"up", "down", "ESC", "0"};
        // Only the digits of rows on screen are accepted, so a short page cannot pick past the
        // list's end.
        for (std::int32_t r = 0; r < rowsOnScreen(rows, scroll); ++r) {
            keys.push_back(std::to_string(r + 1));
        }
        const std::string key = holdScreen(list.beginFrame, [&] { drawList(list, rows, scroll); },
                                           nullptr, {keys, false});
        if (key == "ESC") {
            return listLeave;
        }
        if (key == "0") {
            return listGoBack;
        }
        if (key == "up") {
            --scroll;
        } else if (key == "down") {
            ++scroll;
        } else {
            // The digit counts from the top row shown. At scroll 3, key "2" returns row 4 of rows.
            return scroll + (key[0] - '1');
        }
    }
}
