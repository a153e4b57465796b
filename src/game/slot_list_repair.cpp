#include "game/slot_list_repair.h"

#include "game/save_file.h"
#include "world/save_slot_list.h"

void loadAndRepairSaveSlotNames() {
    const SlotListState state = loadSaveSlotNames();
    bool differed = false;
    for (int slot = 0; slot < saveSlotCount; ++slot) {
        // The load's own reading: a regular file, read no further than a
        // save can reach, and whole.
        SaveFileContents contents;
        if (readSaveFileAt(saveFilePath(slot), contents) != SaveFileRead::read) {
            continue;
        }
        const std::string name = slotNameOf(contents.name);
        if (name != saveSlotNames[slot]) {
            saveSlotNames[slot] = name;
            differed = true;
        }
    }
    // An unusable list is never written; the menu still names what the
    // slots hold.
    if (differed && state != SlotListState::unusable) {
        writeSaveSlotNames();
    }
}
