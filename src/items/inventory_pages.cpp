/*
 * Turns the inventory screen into plain tables: what each page shows and where each key leads,
 * with no drawing or input here. Pages below firstObjectPage list the goods by code through
 * commodityOnLine. Later pages list carried object rows, which objectPageRows gathers by walking
 * the object buffer in order. openInventoryPages counts the object pages once. stepInventoryPages
 * then sends each key to the commodity or object stepper, which returns either the next page or
 * the end of the screen with a choice: a code, a buffer row or noCommodity. The player record and
 * object buffer are only read.
 */
#include "items/inventory_pages.h"

#include <algorithm>

#include "items/get_and_drop.h"
#include "items/inventory_screens.h"
#include "items/object_buffer.h"
#include "shell/number_format.h"
#include "world/player_record.h"

namespace {

// With codes 1000 to 1011 this is 12: one per label below and one per line of pages 0 to 2.
constexpr std::int32_t commodityCodeCount = lastCommodityCode - firstCommodityCode + 1;
// Page 2, the page just before the first object page.
constexpr std::int32_t lastCommodityPage = firstObjectPage - 1;
// Negative, so it can never be a buffer row; drawObjectLines skips any row below 0.
constexpr std::int32_t emptyLine = -1;

// Indexed by code minus firstCommodityCode. Each label's digit is its line on its page, so the
// digits restart at 1 every four entries.
const char* const commodityLabels[commodityCodeCount] = {
    "(1) Food Packets: ", "(2) Water Flasks: ", "(3) Unlit Torches: ", "(4) Timepieces: ",
    "(1) Compasses: ",    "(2) Keys: ",         "(3) Crystals: ",      "(4) Gems: ",
    "(1) Jewels: ",       "(2) Gold: ",         "(3) Silver: ",        "(4) Copper: "};

bool isCommodity(std::int32_t code) {
    return code >= firstCommodityCode && code <= lastCommodityCode;
}

// The count comes from save files too; never walk past the table.
std::int32_t rowsInUse() {
    return std::clamp<std::int32_t>(player.objectCount, 0, objectBufferSize);
}

bool isCarried(std::int32_t row) {
    return objectBuffer[row].location == ObjectLocation::carried;
}

// Use stops after the first commodity page; drop and offer go on to the
// objects after the third; the locker modes never reach them.
bool reachesObjectPagesFromLastGoods(std::int32_t mode) {
    return mode == InventoryMode::drop || mode == InventoryMode::offer;
}

// Returns 1 to 4 for a single key "1" to "4", else 0, which the callers' if-initialisers read as
// no digit.
std::int32_t digitOf(const std::string& key) {
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '4') {
        return key[0] - '0';
    }
    return 0;
}

InventoryStep stay(const InventoryPages& pages) {
    return {pages.page, false, noCommodity};
}

InventoryStep turnTo(std::int32_t page) {
    return {page, false, noCommodity};
}

InventoryStep end(const InventoryPages& pages, std::int32_t choice) {
    return {pages.page, true, choice};
}

InventoryStep stepCommodityPage(const InventoryPages& pages, const std::string& key) {
    // Any line number ends the screen with that good. For example, page 1 and key "3" give 1000 +
    // 4 + 2 = 1006, the crystals.
    if (const std::int32_t line = digitOf(key)) {
        return end(pages, commodityOnLine(pages.page, line));
    }
    if (key == "E" || key == "ESC") {
        return end(pages, noCommodity);
    }
    const bool hasObjects = pages.objectPages > 0;
    // Use mode sees only page 0 of the goods, so F jumps straight to the objects. Other modes step
    // through pages 1 and 2, and from page 2 only drop and offer go on.
    if (key == "F" || key == "down") {
        if (pages.page == 0 && pages.mode == InventoryMode::use) {
            return hasObjects ? turnTo(firstObjectPage) : stay(pages);
        }
        if (pages.page < lastCommodityPage) {
            return turnTo(pages.page + 1);
        }
        return hasObjects && reachesObjectPagesFromLastGoods(pages.mode) ? turnTo(firstObjectPage)
                                                                         : stay(pages);
    }
    // On page 0, up or B falls through and the page stays.
    if ((key == "B" || key == "up") && pages.page > 0) {
        return turnTo(pages.page - 1);
    }
    return stay(pages);
}

InventoryStep stepObjectPage(const InventoryPages& pages, const std::string& key) {
    if (const std::int32_t line = digitOf(key)) {
        // A digit on an empty line keeps the screen open rather than ending it with no choice.
        const std::int32_t row = objectPageRows(pages.page)[line - 1];
        return row == emptyLine ? stay(pages) : end(pages, row);
    }
    if (key == "ESC") {
        return end(pages, noCommodity);
    }
    // objectPages was fixed when the screen opened, so this last page does not follow later
    // changes to the buffer.
    const std::int32_t lastPage = firstObjectPage + pages.objectPages - 1;
    if (key == "F" || key == "down") {
        return pages.page < lastPage ? turnTo(pages.page + 1) : stay(pages);
    }
    // On the first object page, "up" stays put, but "B" still leaves for the goods: page 0 in use
    // mode, since that is the only goods page use shows, and page 2 otherwise.
    if (pages.page > firstObjectPage && (key == "B" || key == "up")) {
        return turnTo(pages.page - 1);
    }
    if (key == "B") {
        return turnTo(pages.mode == InventoryMode::use ? 0 : lastCommodityPage);
    }
    return stay(pages);
}

} // namespace

const char* inventoryTitle(std::int32_t mode) {
    switch (mode) {
    case InventoryMode::use:
        return "USE";
    case InventoryMode::drop:
        return "DROP";
    case InventoryMode::offer:
        return "OFFER";
    case InventoryMode::deposit:
        return "Deposit";
    case InventoryMode::withdrawal:
        return "Withdrawal";
    default:
        return "";
    }
}

std::int32_t commodityOnLine(std::int32_t page, std::int32_t line) {
    if (page < 0 || page > lastCommodityPage || line < 1 || line > linesPerInventoryPage) {
        return noCommodity;
    }
    return firstCommodityCode + page * linesPerInventoryPage + line - 1;
}

const char* commodityLabel(std::int32_t code) {
    return isCommodity(code) ? commodityLabels[code - firstCommodityCode] : "";
}

// Goods map onto the pile types in order: code 1000 is foodPacket (1), and code 1009 is type 10,
// gold. The player's count is read through the pointer that goodCountOfPileType returns.
std::int32_t commodityCount(std::int32_t mode, std::int32_t code) {
    if (!isCommodity(code)) {
        return 0;
    }
    if (mode == InventoryMode::withdrawal) {
        return player.guildLocker[code - firstCommodityCode];
    }
    return *goodCountOfPileType(code - firstCommodityCode + ObjectType::foodPacket);
}

std::int32_t carriedObjectCount() {
    std::int32_t n = 0;
    for (std::int32_t row = 0; row < rowsInUse(); ++row) {
        n += isCarried(row) ? 1 : 0;
    }
    return n;
}

std::int32_t objectPageCount() {
    const std::int32_t n = carriedObjectCount();
    // Rounds up: 5 carried rows give (5 + 3) / 4 = 2 pages, and none give 0.
    return (n + linesPerInventoryPage - 1) / linesPerInventoryPage;
}

// Numbers the carried rows as it meets them and keeps the ones whose number falls on this page.
// For example, page 4 starts at 4 and holds the fifth to eighth carried rows. Rows that are not
// carried take no line.
std::array<std::int32_t, linesPerInventoryPage> objectPageRows(std::int32_t page) {
    std::array<std::int32_t, linesPerInventoryPage> rows;
    rows.fill(emptyLine);
    if (page < firstObjectPage) {
        return rows;
    }
    const std::int32_t first = (page - firstObjectPage) * linesPerInventoryPage;
    std::int32_t seen = 0;
    for (std::int32_t row = 0; row < rowsInUse(); ++row) {
        if (!isCarried(row)) {
            continue;
        }
        if (seen >= first && seen < first + linesPerInventoryPage) {
            rows[seen - first] = row;
        }
        ++seen;
    }
    return rows;
}

// The guild ring's name carries the player's current charge count, read fresh on each draw.
std::string inventoryObjectName(std::int32_t row) {
    if (row < 0 || row >= objectBufferSize) {
        return "ERROR";
    }
    if (objectBuffer[row].type == ObjectType::guildRing) {
        return getObjectName(row) + " [" + formatInt(player.guildRingCharges) + "]";
    }
    return offeredObjectText(row);
}

// Always opens on page 0, whatever the mode.
InventoryPages openInventoryPages(std::int32_t mode) {
    return {mode, 0, objectPageCount()};
}

// Chooses the stepper by the page alone, so the page number is what separates goods from objects.
InventoryStep stepInventoryPages(const InventoryPages& pages, const std::string& key) {
    if (pages.page < firstObjectPage) {
        return stepCommodityPage(pages, key);
    }
    return stepObjectPage(pages, key);
}
