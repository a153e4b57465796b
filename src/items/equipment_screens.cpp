// The dialogs behind "use" for weapons, garments, torches and the timepiece.
#include "items/equipment_screens.h"

#include <string>
#include <vector>

#include "items/equipment.h"
#include "items/get_and_drop_screens.h"
#include "items/item_screens.h"
#include "items/object_buffer.h"
#include "shell/game_frames.h"
#include "shell/place_kit.h"
#include "shell/place_kit_loop.h"
#include "shell/text_console.h"
#include "world/maze_frame.h"
#include "world/player_record.h"

namespace {

// The digit keys equal HandChoice::primary and HandChoice::secondary, so askWhichHand passes the
// key's number on as the hand.
const std::vector<std::string> handKeys = {"1", "2", "ESC"};
const std::vector<std::string> clothingKeys = {"1", "2", "3", "4", "ESC"};

void drawUseAs() {
    drawText(17, 1, "Use as:");
    drawText(12, 4, "1 Primary weapon");
    drawText(12, 5, "2 Secondary weapon");
    drawText(9, 8, "Press number or ESC to exit");
}

// "Use as:" over the given backdrop: the hand chosen, or 0 for "ESC".
std::int32_t askWhichHand(FrameStarter backdrop) {
    const std::string key = holdScreen(backdrop, drawUseAs, nullptr, {handKeys, false});
    return key == "ESC" ? 0 : std::stoi(key);
}

std::string garmentName(std::int32_t slotValue) {
    const std::int32_t row = slotRow(slotValue);
    // An empty or stale slot is drawn as a blank line.
    return row == noObjectRow ? std::string() : getObjectName(row);
}

void drawWearInsteadOf() {
    drawCentredLinesFrom(1, "Wear instead of:");
    drawItemLineNumbers();
    for (std::int32_t slot = 0; slot < 4; ++slot) {
        // Slots 0 to 3 are drawn on rows 3 to 6, so key "1" names slot 0; this matches the minus
        // one in chooseClothingSlot.
        drawText(9, 3 + slot, garmentName(player.clothing[slot]));
    }
    drawHotKeyText(TextArea::lower, 2, 8, "Item # or ESC to exit", "     #    ESC");
}

} // namespace

void equipWeapon(std::int32_t row) {
    if (slotRow(row) == noObjectRow) {
        return;
    }
    // During an encounter the dialog draws over the encounter frame, and otherwise over the maze.
    const std::int32_t hand = askWhichHand(beginItemDialogFrame);
    if (hand != 0) {
        takeInHand(row, hand);
    }
}

void wearClothing(std::int32_t row) {
    if (slotRow(row) == noObjectRow) {
        return;
    }
    // A free slot is filled without asking; the player chooses a garment to replace only when all
    // four slots hold one.
    const std::int32_t slot = firstEmptyClothingSlot();
    if (slot >= 0) {
        wearInClothingSlot(slot, row);
    } else {
        chooseClothingSlot(row);
    }
}

void chooseClothingSlot(std::int32_t row) {
    if (slotRow(row) == noObjectRow) {
        return;
    }
    const std::string key =
        holdScreen(beginItemSongDialogFrame, drawWearInsteadOf, nullptr, {clothingKeys, false});
    if (key != "ESC") {
        // Keys "1" to "4" become slots 0 to 3.
        wearInClothingSlot(std::stoi(key) - 1, row);
    }
}

void lightTorch() {
    if (player.torches <= 0) {
        // Checking here means the player is never asked for a hand with no torch to light;
        // lightTorchInHand checks the count again.
        showUntilAnyKey(beginMazeFrame, 2, "You have none.", pressAKeyFooter);
        return;
    }
    const std::int32_t hand = askWhichHand(beginMazeFrame);
    // After the check above, noRoom is the only failure left to report; a lit torch needs no
    // message.
    if (hand != 0 && lightTorchInHand(hand) == TorchLighting::noRoom) {
        showMessageBox("There is no room for a lit torch.@@Your torch stays unlit.");
    }
}

void readTimepiece() {
    const std::string text =
        player.timepieces <= 0 ? "You have none." : timepieceText(player.hour, player.minute);
    showUntilSpace(beginMazeFrame, 1, text);
}
