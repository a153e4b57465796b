/*
 * Puts the world's global state back to its start: a new character only loses the automap, while
 * the test reset also blanks the map table, cells, zones and texts, restores the map folder,
 * forgets the save-slot names and removes both test hooks.
 */
#include "world/world_hooks.h"

#include <algorithm>
#include <iterator>

#include "world/automap.h"
#include "world/map_data.h"
#include "world/map_list.h"
#include "world/save_slot_list.h"
#include "world/saves_folder_lock.h"

void resetWorldForNewCharacter() {
    clearAutomap();
}

void resetWorldForTests() {
    clearAutomap();
    std::fill(std::begin(mapTable), std::end(mapTable), MapRecord{});
    std::fill(std::begin(mapCells), std::end(mapCells), MapCell{});
    std::fill(std::begin(zoneRects), std::end(zoneRects), ZoneRecord{});
    std::fill(std::begin(locationDescriptions), std::end(locationDescriptions), std::string());
    std::fill(std::begin(locationMessages), std::end(locationMessages), std::string());
    mapDataFolder = "data/map/";
    forgetSaveSlotNames();
    setBeforeListRenameHookForTests(nullptr);
    // The lock wait goes back to its normal value with no test callback.
    setSavesFolderLockWaitForTests(savesFolderLockWait, nullptr);
}
