#include "world/save_slots.h"

#include <fstream>
#include <iostream>

#include "shell/text_console.h"

std::string saveSlotNames[10];

namespace {
std::string saveFilePath(std::int32_t slot) {
    return "data/saves/save" + std::to_string(slot) + ".txt";
}
} // namespace

void loadSaveSlotNames() {
    std::ifstream file("data/saves/saveGames.txt");
    for (std::string& name : saveSlotNames) {
        name.clear();
        if (file && std::getline(file, name) && !name.empty() && name.back() == '\r') {
            name.pop_back();
        }
    }
}

void drawSaveSlotList() {
    for (std::int32_t slot = 0; slot < 10; ++slot) {
        drawUpperText(1, 3 + 2 * slot, "(" + std::to_string(slot) + ")");
        drawUpperText(5, 3 + 2 * slot, saveSlotNames[slot]);
    }
    drawUpperText(8, 23, "Select 0-9 or ESC to cancel");
}

// Reading a save into the record comes with saving; until then a slot that
// has a file is not loaded either.
bool loadCharacter(std::int32_t slot) {
    std::ifstream file(saveFilePath(slot));
    if (!file) {
        std::cerr << "No save game in this slot" << std::endl;
        return false;
    }
    return false;
}
