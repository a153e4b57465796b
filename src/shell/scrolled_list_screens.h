// The six-row scrolled price list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/frame_starter.h"

struct PriceRow {
    std::string name;
    std::int32_t price;
};

struct PriceList {
    FrameStarter beginFrame;
    std::string title;        // centred on row 0
    std::string titleHotKeys; // the blue "0" over its gap
    std::string rowPrefix;    // before each name from column 1: "( ) ", or "  ) " for "1) "
    std::string unitWord;     // "silvers", "coppers" at column 34, or ""
    std::int32_t (*priceColumn)(std::int32_t price); // where a price starts (required)
    ScreenDrawer purseLine;                          // showCoinsInCopper or InSilver
};

constexpr std::int32_t listRowsShown = 6;
// What runPriceList returns besides a row: "0" and "ESC".
constexpr std::int32_t listGoBack = -1;
constexpr std::int32_t listLeave = -2;

// Rows from scroll to scroll + 5 with the digits 1 to 6 in blue, "}" above
// while there is more and "{" below until the last row is on the last line
// (so always on a list of fewer than six rows); "up" and "down" move the
// scroll by one (kept for the caller). Returns the row picked, listGoBack or
// listLeave.
std::int32_t runPriceList(const PriceList& list, const std::vector<PriceRow>& rows,
                          std::int32_t& scroll);
