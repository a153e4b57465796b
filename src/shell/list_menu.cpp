/*
 * Runs a paged choice over the shared listMenuRows table on the location screen. Each pass draws
 * the current page, reads a key, and then returns an id, turns the page or simply redraws. A frame
 * therefore keeps showing until a choice or an exit comes. The rathskeller visit wraps its own run
 * between entering and leaving the place.
 */
#include "shell/list_menu.h"

#include "shell/game_frames.h"
#include "shell/input.h"
#include "shell/number_format.h"
#include "shell/place_kit.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "world/player_record.h"

// The rathskeller's own visit; the lodging subsystem owns it.
void runRathskeller();

ListMenuRecord listMenuRows[listMenuRowCount];

namespace {

// Draws one page and returns the ids of its six slots, so that a digit picks
// the row the player saw beside it.
void drawListPage(const std::string& title, std::int32_t page,
                  std::int32_t (&slotIds)[listMenuPageSize]) {
    beginLocationFrame();
    drawCentredLinesFrom(0, title);
    for (std::int32_t k = 1; k <= listMenuPageSize; ++k) {
        // This is the table row for the slot. On page 3, slots 1 to 6 are rows 18 to 23, so slots
        // 3 to 6 are empty.
        const std::int32_t r = page * listMenuPageSize + k - 1;
        const std::string label = "(" + formatInt(k) + ")";
        if (r < listMenuRowCount) {
            slotIds[k - 1] = listMenuRows[r].id;
            drawText(1, k + 1, label + " " + listMenuRows[r].name);
            drawText(31, k + 1, listMenuRows[r].priceText);
        } else {
            slotIds[k - 1] = listMenuEmptySlot;
            drawText(1, k + 1, label);
        }
    }
    drawCentredLinesFrom(listMenuPageSize + 3, "Forward, Backward or ESC to exit");
    presentFrame();
}

} // namespace

std::int32_t runListMenu(const std::string& title) {
    std::int32_t page = 0;
    std::int32_t slotIds[listMenuPageSize] = {};
    for (;;) {
        drawListPage(title, page, slotIds);
        const std::string key = readKeyName();
        if (key == "ESC" || key == "0") {
            return listMenuNothingChosen;
        }
        // Digits 1 to 6 index slotIds. Choosing an empty slot does nothing, and the page is drawn
        // again.
        if (key.size() == 1 && key[0] >= '1' && key[0] <= '0' + listMenuPageSize) {
            const std::int32_t result = slotIds[key[0] - '1'];
            if (result != listMenuEmptySlot) {
                return result;
            }
        } else if ((key == "F" || key == "down") && page < listMenuLastPage) {
            ++page;
        } else if ((key == "B" || key == "up") && page > 0) {
            --page;
        }
    }
}

void visitRathskeller(std::int32_t /*locationCode*/) {
    const PlaceVisit visit = enterPlace(keepPicture);
    runRathskeller();
    leavePlace(visit);
}
