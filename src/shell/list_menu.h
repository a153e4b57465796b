// The paged menu of up to 20 priced rows on the location screen (the
// rathskeller orders through it).
#pragma once

#include <cstdint>
#include <string>

struct ListMenuRecord {
    std::int32_t id;       // what runListMenu returns for the row
    std::string name;      // shown after the slot's number in brackets
    std::string priceText; // shown from column 31
};

constexpr int listMenuRowCount = 20;
constexpr std::int32_t listMenuPageSize = 6;
// The page that holds row 19.
constexpr std::int32_t listMenuLastPage =
    (listMenuRowCount + listMenuPageSize - 1) / listMenuPageSize - 1;
// Results no row id may take: nothing chosen, and a slot past row 19.
constexpr std::int32_t listMenuNothingChosen = 255;
constexpr std::int32_t listMenuEmptySlot = 256;

// Filled by the menu's user before every call; the menu only reads it.
extern ListMenuRecord listMenuRows[listMenuRowCount];

// Shows the rows six to a page under the title ("@" breaks rows) from page 0;
// returns the chosen row's id, or 255 for "ESC" or "0".
std::int32_t runListMenu(const std::string& title);
