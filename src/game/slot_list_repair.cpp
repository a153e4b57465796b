#include "game/slot_list_repair.h"

#include <iostream>

#include "game/save_file.h"
#include "world/save_slot_list.h"
#include "world/saves_folder_lock.h"

namespace {

// Written only under the lock: a list renamed without it may miss a slot
// that another copy saved after this one read the folder.
bool writeTheListHolding(const SavesFolderLock& lock) {
    if (!lock.held()) {
        std::cerr << "Error: slot list could not be updated: " << saveSlotListPath << " ("
                  << lock.problem() << "); it is left as it is" << std::endl;
        return false;
    }
    return writeSaveSlotNames();
}

} // namespace

bool nameSlotsFromTheirSaves(std::int32_t except) {
    bool changed = false;
    for (std::int32_t slot = 0; slot < saveSlotCount; ++slot) {
        if (slot == except) {
            continue;
        }
        // The load's own reading: a regular file, read no further than a
        // save can reach, and whole.
        SaveFileContents contents;
        if (readSaveFileAt(saveFilePath(slot), contents) != SaveFileRead::read) {
            continue;
        }
        const std::string name = slotNameOf(contents.name);
        if (name != saveSlotNames[slot]) {
            saveSlotNames[slot] = name;
            changed = true;
        }
    }
    return changed;
}

bool nameSlotsAndWriteTheList(std::int32_t savedSlot) {
    const SavesFolderLock lock;
    nameSlotsFromTheirSaves(savedSlot);
    return writeTheListHolding(lock);
}

void loadAndRepairSaveSlotNames() {
    // A save killed before its rename leaves its temporary until a save
    // sweeps it; the start does it first.
    removeStaleSaveTemporaries();
    const SavesFolderLock lock;
    const SlotListState state = loadSaveSlotNames();
    const bool differed = nameSlotsFromTheirSaves(-1);
    // An unusable list is never written; the menu still names what the
    // slots hold.
    if (differed && state != SlotListState::unusable) {
        writeTheListHolding(lock);
    }
}
