// The pick-up dialog, the amount dialog, the message box, the refusal and
// the list of the whole object buffer.
#include "items/get_and_drop_screens.h"

#include <functional>
#include <string>
#include <vector>

#include "items/encounter_screen_services.h"
#include "items/get_and_drop.h"
#include "items/inventory_screens.h"
#include "items/object_buffer.h"
#include "shell/game_frames.h"
#include "shell/place_kit.h"
#include "shell/place_kit_loop.h"
#include "shell/prompts.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "world/clock.h"
#include "world/maze_frame.h"
#include "world/player_record.h"

namespace {

const std::vector<std::string> noKeys;
const std::vector<std::string> getAnswers = {"Y", "N", "ESC"};
const std::vector<std::string> listEnds = {"SPACE", "B"};

// The maze with the text panel laid on, in every screen mode: over the
// maze's own panel it darkens the full view as the inventory pages do, and
// in an encounter, where the maze frame leaves its panel out, it is the
// only one.
void beginGetFrame() {
    beginMazeFrame();
    drawFullViewTextPanel();
}

void beginAmountFrame() {
    if (player.screenMode == ScreenMode::encounter) {
        encounterScreenServices.drawEncounterFrame();
    } else if (player.screenMode == ScreenMode::location) {
        beginLocationFrame();
    } else {
        beginGetFrame();
    }
}

void drawAmountHelp() {
    drawText(10, 9, "Enter amount or press ESC.");
}

const char* amountPrompt(std::int32_t mode) {
    switch (mode) {
    case InventoryMode::drop:
        return "Drop how many?";
    case InventoryMode::offer:
        return "Offer how many?";
    case InventoryMode::deposit:
        return "Deposit how many?";
    default:
        return "";
    }
}

// Any key is one step of the dialog.
std::string nextKey(FrameStarter beginFrame, const std::function<void()>& draw) {
    return holdScreen(beginFrame, draw, nullptr, {noKeys, true});
}

// Returns false on "ESC".
bool offerObject(std::int32_t row) {
    const std::string text = offeredObjectText(row);
    const auto draw = [&text] {
        drawCentredLinesFrom(1, "GET?");
        drawCentredLinesFrom(4, text);
        drawCentredLinesFrom(7, "Yes, No or ESC.");
    };
    const std::string key = holdScreen(beginGetFrame, draw, nullptr, {getAnswers, false});
    if (key == "ESC") {
        return false;
    }
    if (key == "Y") {
        // The weight before taking decides, so one more always fits until
        // the player is immobilized.
        // A count at its limit leaves the rest of the pile where it lies.
        if (describeEncumbrance() == "Immobilized!" || !takeObject(row)) {
            showCannotCarryMore();
        }
    }
    return true;
}

} // namespace

void pickUpObjectsHere() {
    for (std::int32_t row = 0; row < player.objectCount && row < objectBufferSize; ++row) {
        if (liesHere(row) && !offerObject(row)) {
            return;
        }
    }
}

void beginItemDialogFrame() {
    if (player.screenMode == ScreenMode::encounter) {
        encounterScreenServices.drawEncounterFrame();
    } else {
        beginMazeFrame();
    }
}

void showCannotCarryMore() {
    showUntilSpace(beginMazeFrame, 1, "@You cannot carry any more!@@@@(Press SPACE to continue)");
}

std::int32_t askItemAmount(std::int32_t mode) {
    return runDigitPrompt(amountPrompt(mode), {.beginFrame = beginAmountFrame,
                                               .promptRow = 2,
                                               .entryColumn = 10,
                                               .entryRow = 5,
                                               .escEnds = true,
                                               .drawMore = drawAmountHelp});
}

void showMessageBox(const std::string& text) {
    const auto draw = [&text] {
        drawCentredLinesFrom(1, text);
        drawCentredLinesFrom(8, pressSpaceFooter);
    };
    nextKey(beginItemDialogFrame, draw);
}

void dropCounterPile(std::int32_t mode, std::int32_t code) {
    switch (dropGoodsHere(code, askItemAmount(mode))) {
    case GoodsDrop::noRoom:
        showMessageBox("There is no room to lay@anything more down.@@Nothing was dropped.");
        break;
    case GoodsDrop::pileFull:
        showMessageBox("The pile here can hold@no more.@@Nothing was dropped.");
        break;
    case GoodsDrop::partly:
        showMessageBox("The pile here can hold@no more.@@You keep the rest.");
        break;
    case GoodsDrop::dropped:
    case GoodsDrop::nothing:
        break;
    }
}

void showObjectBufferList() {
    const std::int32_t modeBefore = player.screenMode;
    player.screenMode = ScreenMode::objectList;
    const auto draw = [] {
        // Column 0 lies left of the grid; in a 640-pixel window its letters
        // would fall outside, so the list starts one column in.
        constexpr std::int32_t left = 1;
        const std::int32_t count = player.objectCount;
        drawScreenTopText(left, 0, "Buffer Index " + std::to_string(count) + " of 100");
        drawScreenTopText(left, 2, "No");
        drawScreenTopText(left + 4, 2, "Typ ");
        drawScreenTopText(left + 8, 2, "Loc");
        drawScreenTopText(left + 12, 2, "X");
        drawScreenTopText(left + 15, 2, "Y");
        drawScreenTopText(left + 18, 2, "L");
        drawScreenTopText(left + 20, 2, "Item");
        for (std::int32_t i = 0; i < count && i < objectBufferSize; ++i) {
            const ObjectRecord& object = objectBuffer[i];
            const std::int32_t row = i + 3;
            drawScreenTopNumber(left, row, i);
            drawScreenTopNumber(left + 4, row, object.type);
            drawScreenTopNumber(left + 8, row, object.location);
            drawScreenTopNumber(left + 12, row, object.x);
            drawScreenTopNumber(left + 15, row, object.y);
            drawScreenTopNumber(left + 18, row, object.mapNumber);
            drawScreenTopText(left + 20, row,
                              object.type < 20 ? std::string("Volume item") : offeredObjectText(i));
        }
        const std::int32_t shown =
            count < 0 ? 0 : (count > objectBufferSize ? objectBufferSize : count);
        drawScreenTopText(left, shown + 4, "(Press SPACE to continue)");
    };
    holdScreen(beginFrame, draw, nullptr, {listEnds, false});
    player.screenMode = modeBefore;
}
