// The inventory pages as tables: what each page shows in each mode and where
// each key leads. Pages 0 to 2 list the twelve goods four to a page; page 3
// and above list the carried objects four to a page.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr std::int32_t firstObjectPage = 3;
constexpr std::int32_t linesPerInventoryPage = 4;

// "USE", "DROP", "OFFER", "Deposit", "Withdrawal"; "" for any other mode.
const char* inventoryTitle(std::int32_t mode);

// The good on a line (1 to 4) of a commodity page (0 to 2): 1000 to 1011,
// or 9999 off the table.
std::int32_t commodityOnLine(std::int32_t page, std::int32_t line);
// "(1) Food Packets: " ... "(4) Copper: " for codes 1000 to 1011, else "".
const char* commodityLabel(std::int32_t code);
// The count a page shows beside the good: the locker's in withdrawal mode,
// else the player's. 0 off the table.
std::int32_t commodityCount(std::int32_t mode, std::int32_t code);

// Live rows (within the count in use) that are carried.
std::int32_t carriedObjectCount();
// Four carried rows to a page, the last page part-filled; 0 with none.
std::int32_t objectPageCount();
// The rows on the four lines of an object page (3 and above), in buffer
// order; a line with nothing on it holds -1.
std::array<std::int32_t, linesPerInventoryPage> objectPageRows(std::int32_t page);
// How an object page names a row: the table name, "Potion" until the potion
// is known, the guild ring with its charges in square brackets.
std::string inventoryObjectName(std::int32_t row);

// The screen's state: which page shows, and how many object pages it found
// when it opened (fixed while it stays open).
struct InventoryPages {
    std::int32_t mode;
    std::int32_t page;
    std::int32_t objectPages;
};

// Commodity page 1 with the object pages of the buffer as it is now.
InventoryPages openInventoryPages(std::int32_t mode);

// What one key does: the page to show next, or the end of the screen with a
// choice (a code, a row, or 9999 when the player left).
struct InventoryStep {
    std::int32_t page;
    bool done;
    std::int32_t choice;
};
InventoryStep stepInventoryPages(const InventoryPages& pages, const std::string& key);
