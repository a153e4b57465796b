/*
 * Opens the test window before the scratch folder, then writes and loads the full slot list.
 */
#include "support/save_screen_fixture.h"

#include "game/save_slots.h"
#include "support/test_window.h"

void SaveScreenTest::SetUp() {
    useTestWindow(0);
    ScratchSavesTest::SetUp();
    writeText(saveSlotListPath, tenSlotNames);
    loadSaveSlotNames();
}
