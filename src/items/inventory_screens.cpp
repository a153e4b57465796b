// The inventory pages on screen and what a choice on them sets going.
#include "items/inventory_screens.h"

#include <algorithm>
#include <string>
#include <vector>

#include "items/encounter_screen_services.h"
#include "items/equipment.h"
#include "items/equipment_screens.h"
#include "items/get_and_drop.h"
#include "items/get_and_drop_screens.h"
#include "items/guild_locker_screens.h"
#include "items/inventory_pages.h"
#include "items/item_screens.h"
#include "items/object_buffer.h"
#include "items/position_report_screens.h"
#include "items/potion_screens.h"
#include "shell/game_frames.h"
#include "shell/number_format.h"
#include "shell/place_kit_loop.h"
#include "shell/song_frame.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "world/maze_frame.h"
#include "world/player_record.h"

namespace {

const std::vector<std::string> noKeys;

// Matches QuestItem::mapStone and is compared with the table index of quest items and guild rings.
constexpr std::int32_t mapStone = 4;

// The backdrop follows the screen the inventory opened over: the song frame at a location, the
// encounter frame in an encounter, and otherwise the maze frame with its full-view text panel.
void beginInventoryFrame() {
    if (player.screenMode == ScreenMode::location) {
        beginSongFrame();
    } else if (player.screenMode == ScreenMode::encounter) {
        encounterScreenServices.drawEncounterFrame();
    } else {
        beginMazeFrame();
        drawFullViewTextPanel();
    }
}

// Goods take column 5 on rows 3 to 6, the same rows that the object lines use.
void drawCommodityLines(const InventoryPages& pages) {
    for (std::int32_t line = 1; line <= linesPerInventoryPage; ++line) {
        const std::int32_t code = commodityOnLine(pages.page, line);
        drawText(5, 2 + line,
                 std::string(commodityLabel(code)) + formatInt(commodityCount(pages.mode, code)));
    }
}

// Line numbers are drawn for all four lines, even empty ones. Equipped rows get an asterisk at
// column 4, left of the "(n)".
void drawObjectLines(const InventoryPages& pages) {
    drawItemLineNumbers();
    const auto rows = objectPageRows(pages.page);
    for (std::int32_t line = 1; line <= linesPerInventoryPage; ++line) {
        const std::int32_t row = rows[line - 1];
        if (row < 0) {
            continue;
        }
        if (isEquipped(row)) {
            drawText(4, 2 + line, "*");
        }
        drawText(9, 2 + line, inventoryObjectName(row));
    }
}

// The title is on row 1, the lines are below it, and the paging footer sits under every page type.
void drawInventoryPage(const InventoryPages& pages) {
    drawCentredLinesFrom(1, inventoryTitle(pages.mode));
    if (pages.page < firstObjectPage) {
        drawCommodityLines(pages);
    } else {
        drawObjectLines(pages);
    }
    drawItemPagingFooter();
}

// Checks whether the row is already in one of the player's clothing slots, so a worn garment is
// not put on again.
bool isInClothingSlot(std::int32_t row) {
    for (const std::int32_t slot : player.clothing) {
        if (slot == row) {
            return true;
        }
    }
    return false;
}

} // namespace

// Redraws the current page and waits for a key on each pass. Only the page number changes between
// passes; the mode and object-page count stay as they were at opening.
std::int32_t runInventoryPages(std::int32_t mode) {
    InventoryPages pages = openInventoryPages(mode);
    for (;;) {
        const std::string key = holdScreen(
            beginInventoryFrame, [&pages] { drawInventoryPage(pages); }, nullptr, {noKeys, true});
        const InventoryStep step = stepInventoryPages(pages, key);
        if (step.done) {
            // An offer, or leaving with nothing chosen, is returned untouched, so the caller
            // decides what an offer does.
            if (step.choice != noCommodity && mode != InventoryMode::offer) {
                applyInventoryAction(mode, step.choice);
            }
            return step.choice;
        }
        pages.page = step.page;
    }
}

void applyInventoryAction(std::int32_t mode, std::int32_t choice) {
    // Values below 1000 (and not negative) are buffer rows, and 1000 to 1011 are goods.
    // noCommodity (9999) is neither, so it does nothing in any mode.
    const bool isRow = choice >= 0 && choice < firstCommodityCode;
    const bool isGood = choice >= firstCommodityCode && choice <= lastCommodityCode;
    switch (mode) {
    case InventoryMode::use:
        // Of the goods, only the first four (food, water, torch, timepiece) act in use mode; any
        // other code is ignored.
        if (isRow) {
            useObject(choice);
        } else if (choice == firstCommodityCode) {
            eatFoodPacket();
        } else if (choice == firstCommodityCode + 1) {
            drinkWaterFlask();
        } else if (choice == firstCommodityCode + 2) {
            lightTorch();
        } else if (choice == firstCommodityCode + 3) {
            readTimepiece();
        }
        break;
    case InventoryMode::drop:
        if (isRow) {
            dropObjectHere(choice);
        } else if (isGood) {
            dropCounterPile(InventoryMode::drop, choice);
        }
        break;
    case InventoryMode::deposit:
        if (isGood) {
            depositToLocker(choice);
        }
        break;
    case InventoryMode::withdrawal:
        if (isGood) {
            withdrawFromLocker(choice);
        }
        break;
    default: // an offer is the caller's to act on
        break;
    }
}

void useObject(std::int32_t row) {
    const std::int32_t used = std::clamp<std::int32_t>(player.objectCount, 0, objectBufferSize);
    if (row < 0 || row >= used) {
        return;
    }
    // One action, chosen before it runs: a potion used up compacts the
    // buffer, and the row may then hold another object.
    const ObjectRecord object = objectBuffer[row];
    switch (object.type) {
    case ObjectType::weapon:
        equipWeapon(row);
        break;
    case ObjectType::armour:
        wearArmour(row);
        break;
    case ObjectType::potion:
        // An extra of 0 is an unidentified potion and opens the potion menu; 1 is identified and
        // is drunk at once. Any other value does nothing.
        if (object.extra == 0) {
            runPotionMenu(row);
        } else if (object.extra == 1) {
            quaffPotion(row);
        }
        break;
    case ObjectType::clothing:
        // Using a garment that is already worn does nothing.
        if (!isInClothingSlot(row)) {
            wearClothing(row);
        }
        break;
    case ObjectType::questItem:
    case ObjectType::guildRing:
        // Of the quest items and guild rings, only the map stone does anything when used.
        if (object.tableIndex == mapStone) {
            showPositionReport();
        }
        break;
    default:
        break;
    }
}
