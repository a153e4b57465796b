// The potion menu, and drinking a potion.
#include "items/potion_screens.h"

#include "items/get_and_drop_screens.h"
#include "items/object_buffer.h"
#include "items/potions.h"
#include "shell/place_kit.h"

namespace {

// The row the menu is open on: the menu's actions take no arguments.
std::int32_t menuRow = 0;

std::int32_t menuKind() {
    return objectBuffer[menuRow].tableIndex;
}

// Tasting, sipping and examining leave the potion as it was.
bool tasteAction() {
    showMessageBox(potionTasteText(menuKind()));
    return true;
}

bool sipAction() {
    showMessageBox(potionSipText(menuKind()));
    return true;
}

bool examineAction() {
    showMessageBox(potionExamineText(menuKind()));
    return true;
}

bool quaffAction() {
    quaffPotion(menuRow);
    return false;
}

const PlaceMenu potionMenu = {beginItemDialogFrame,
                              TextArea::lower,
                              {{"", centredColumn, 1, "POTION", "", nullptr},
                               {"1", 16, 3, "(1) Taste", "", tasteAction},
                               {"2", 16, 4, "(2) Sip", "", sipAction},
                               {"3", 16, 5, "(3) Examine", "", examineAction},
                               {"4", 16, 6, "(4) Quaff", "", quaffAction},
                               {"", centredColumn, 8, "Press number or ESC to exit", "", nullptr},
                               {"ESC", 0, 0, "", "", nullptr}},
                              nullptr};

} // namespace

void runPotionMenu(std::int32_t row) {
    if (!isPotionInUse(row)) {
        return;
    }
    menuRow = row;
    runMenu(potionMenu);
}

void quaffPotion(std::int32_t row) {
    if (!isPotionInUse(row)) {
        return;
    }
    const std::int32_t kind = objectBuffer[row].tableIndex;
    showMessageBox(potionDrinkText(kind));
    applyPotionEffect(kind);
    usePotionUp(row);
}
