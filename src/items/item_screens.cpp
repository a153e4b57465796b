// The note of what lies here and the pieces the item pages share.
#include "items/item_screens.h"
#include "items/get_and_drop_screens.h"

#include "items/object_buffer.h"
#include "shell/place_kit.h"
#include "shell/song_frame.h"
#include "shell/text_console.h"
#include "world/player_record.h"

// At a location the song frame is the backdrop; any other screen gets the item dialog frame.
void beginItemSongDialogFrame() {
    if (player.screenMode == ScreenMode::location) {
        beginSongFrame();
    } else {
        beginItemDialogFrame();
    }
}

void drawItemLineNumbers() {
    // Column 5, rows 3 to 6, matching the rows where the inventory pages draw their lines.
    for (std::int32_t line = 1; line <= 4; ++line) {
        drawText(5, 2 + line, "(" + std::to_string(line) + ")");
    }
}

void drawItemPagingFooter() {
    // The second string lines up under the first, and its letters mark by position which
    // characters are the hot keys.
    drawHotKeyText(TextArea::lower, 2, 8, "Item #, Forward, Back, or ESC to exit",
                   "     #  F        B        ESC");
}

void noteObjectsHere() {
    int here = 0;
    // Capped at the buffer size; a negative count runs the loop zero times.
    const std::int32_t used =
        player.objectCount < objectBufferSize ? player.objectCount : objectBufferSize;
    for (std::int32_t row = 0; row < used; ++row) {
        const ObjectRecord& object = objectBuffer[row];
        if (object.location == ObjectLocation::onFloor && object.x == player.x &&
            object.y == player.y && object.mapNumber == player.mapNumber) {
            ++here;
        }
    }
    // With nothing here the message line is left as it was, not cleared.
    if (here == 1) {
        player.messageLine = "There is something here.";
    } else if (here > 1) {
        player.messageLine = "There are several things here.";
    }
}
