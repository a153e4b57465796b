#include "game/save_slots.h"

#include <fstream>
#include <iostream>

#include "game/save_file.h"
#include "shell/input.h"
#include "shell/number_format.h"
#include "shell/place_kit.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "world/game_types.h"
#include "world/player_record.h"
#include "world/safe_write.h"

namespace {

// On the save menu's bare page, so that a failed save never looks like one
// that worked.
void showSaveProblem(const std::string& text) {
    showUntilSpace(beginFrame, 3, text, pressSpaceFooter);
}

} // namespace

std::int32_t chooseSlot(const char* title) {
    // Another copy of the game may have saved since this one last looked.
    nameSlotsFromTheirSaves(-1);
    for (;;) {
        beginFrame();
        drawSaveSlotList();
        drawUpperText(12, 0, title);
        presentFrame();
        const std::string key = readKeyName();
        if (key == "ESC") {
            return -1;
        }
        if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
            return key[0] - '0';
        }
    }
}

void drawSaveSlotList() {
    for (std::int32_t slot = 0; slot < saveSlotCount; ++slot) {
        drawUpperText(1, 3 + 2 * slot, "(" + formatInt(slot) + ")");
        drawUpperText(5, 3 + 2 * slot, saveSlotNames[slot]);
    }
    drawUpperText(8, 23, "Select 0-9 or ESC to cancel");
}

void saveCharacter() {
    player.screenMode = ScreenMode::fullScreen;
    const std::int32_t slot = chooseSlot("Save a character");
    if (slot >= 0) {
        removeStaleSaveTemporaries();
        fillSaveBuffer();
        std::string failure;
        if (!replaceFileContents(saveFilePath(slot), saveFileText(), failure)) {
            std::cerr << "Error: character file could not be saved: " << saveFilePath(slot) << " ("
                      << failure << ")" << std::endl;
            showSaveProblem("The game could not be saved.");
        } else {
            // The slot now holds this character, whether or not the list says
            // so; and the others what their files hold, which another copy of
            // the game may have saved since this one read the list.
            saveSlotNames[slot] = player.name;
            if (!nameSlotsAndWriteTheList(slot)) {
                showSaveProblem("The game was saved, but@the slot list could not be updated.");
            }
        }
    }
    player.screenMode = ScreenMode::maze;
}
