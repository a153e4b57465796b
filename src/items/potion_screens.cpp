// The potion menu, and drinking a potion.
#include "items/potion_screens.h"

#include "items/get_and_drop_screens.h"
#include "items/object_buffer.h"
#include "items/potions.h"
#include "shell/place_kit.h"

namespace {

// The row the menu is open on: the menu's actions take no arguments.
std::int32_t menuRow = 0;

// Reads the kind from the shared row, so it holds only while runPotionMenu has set menuRow to a
// row that isPotionInUse accepted.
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

// Returns false, unlike the actions above: once the potion is used up the buffer may be compacted,
// so menuRow may no longer name it.
bool quaffAction() {
    quaffPotion(menuRow);
    return false;
}

const PlaceMenu potionMenu = {
    beginItemDialogFrame,
    TextArea::lower,
    {{.column = centredColumn, .row = 1, .text = "POTION"},
     {.key = "1", .column = 16, .row = 3, .text = "(1) Taste", .action = tasteAction},
     {.key = "2", .column = 16, .row = 4, .text = "(2) Sip", .action = sipAction},
     {.key = "3", .column = 16, .row = 5, .text = "(3) Examine", .action = examineAction},
     {.key = "4", .column = 16, .row = 6, .text = "(4) Quaff", .action = quaffAction},
     {.column = centredColumn, .row = 8, .text = "Press number or ESC to exit"},
     {.key = "ESC"}},
    nullptr};

} // namespace

void runPotionMenu(std::int32_t row) {
    if (!isPotionInUse(row)) {
        return;
    }
    // Must come before runMenu, because every action reads the row from menuRow.
    menuRow = row;
    runMenu(potionMenu);
}

void quaffPotion(std::int32_t row) {
    if (!isPotionInUse(row)) {
        return;
    }
    // Read before usePotionUp, which may compact the buffer and put another object in this row.
    const std::int32_t kind = objectBuffer[row].tableIndex;
    showMessageBox(potionDrinkText(kind));
    applyPotionEffect(kind);
    // Last, since it marks the row gone and may shift the rows after it.
    usePotionUp(row);
}
