#include "game/character_loading.h"

#include <iostream>

#include "game/save_file.h"
#include "world/player_reset.h"
#include "world/save_slot_list.h"

bool loadCharacter(std::int32_t slot) {
    // Regular files only, read no further than a save can reach.
    SaveFileContents contents;
    const SaveFileRead read = slot >= 0 && slot < saveSlotCount
                                  ? readSaveFileAt(saveFilePath(slot), contents)
                                  : SaveFileRead::missing;
    if (read == SaveFileRead::missing) {
        std::cerr << "No save game in this slot" << std::endl;
        return false;
    }
    if (read == SaveFileRead::damaged) {
        std::cerr << "Error: save file is damaged" << std::endl;
        return false;
    }
    // Fields the file does not keep take a new character's values, not the
    // last character's.
    resetPlayerForLoad();
    applySaveFile(contents);
    return true;
}
