/*
 * Tests the equipment dialogs for weapons, garments, torches and the timepiece by scripting keys
 * and recording every presented frame. SetUp empties the frame log and installs captureFrame as
 * the present hook. Each frame a dialog presents then adds one Shown entry: its ten lower rows,
 * the blue lower text, whether the three-rat encounter header was on screen, and the song frame
 * count. carry appends carried objects to the buffer, and meetRats puts the player into an
 * encounter with three rats for the tests that check what the dialog is drawn over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encounters/encounter_group.h"
#include "items/equipment.h"
#include "items/equipment_screens.h"
#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "items/weapon_tables.h"
#include "shell/song_lyrics.h"
#include "support/frame_capture.h"
#include "support/maze_walk_fixture.h"
#include "support/screen_text.h"

namespace {

// What one presented frame showed: the lower rows, the blue text, whether the
// encounter header stood above, and whether it was a song frame.
struct Shown {
    std::vector<std::string> lower;
    std::vector<ScreenTextEntry> blue;
    bool encounterHeader;
    std::int32_t songFrames;
};

std::vector<Shown>& shown() {
    static std::vector<Shown> frames;
    return frames;
}

void captureFrame() {
    // The header text matches only the three-rat group that meetRats sets up.
    Shown frame{{}, {}, screenShows("You encounter 3 Rats."), songFrameCount};
    for (std::int32_t row = 0; row < 10; ++row) {
        frame.lower.push_back(trimmed(screenRowText(TextArea::lower, row)));
    }
    for (const ScreenTextEntry& entry : screenRecord()) {
        // Blue entries in the lower area are the key hints inside prompt lines.
        if (entry.colour == Colour(40, 96, 244, 255) && entry.area == TextArea::lower) {
            frame.blue.push_back(entry);
        }
    }
    shown().push_back(frame);
}

class EquipmentScreens : public maze_walk::MazeWalkTest {
  protected:
    void SetUp() override {
        MazeWalkTest::SetUp();
        player.objectCount = 0;
        player.clothing[0] = noObjectRow;
        shown().clear();
        setFramePresentedHook(captureFrame);
    }

    // Writes at row objectCount and then advances the count, so the first object carried lands in
    // row 0.
    static std::int32_t carry(std::int32_t type, std::int32_t kind) {
        const std::int32_t row = player.objectCount++;
        objectBuffer[row] = {type, kind, ObjectLocation::carried, 0, 0, 0, 12};
        return row;
    }

    static void meetRats() {
        monsterTable[20].name = "Rat";
        monsterTable[20].pluralName = "Rats";
        monsterTable[20].hitPoints = 5;
        setUpEncounterGroup(20, 3);
        player.screenMode = ScreenMode::encounter;
    }

    // Each substr offset is the column where that line's text begins in the use-as dialog.
    static void expectUseAsDialog(const Shown& frame) {
        EXPECT_EQ(frame.lower[1].substr(16), "Use as:");
        EXPECT_EQ(frame.lower[4].substr(11), "1 Primary weapon");
        EXPECT_EQ(frame.lower[5].substr(11), "2 Secondary weapon");
        EXPECT_EQ(frame.lower[8].substr(8), "Press number or ESC to exit");
    }
};

TEST_F(EquipmentScreens, UseAsPutsTheWeaponInTheHandPicked) {
    const std::int32_t sword = carry(ObjectType::weapon, 1);
    const std::int32_t dagger = carry(ObjectType::weapon, 2);
    player.primaryWeapon = sword;
    player.secondaryWeapon = dagger;

    // "X" does nothing and "" is an idle step, so three frames appear before "1" puts the dagger
    // in the primary hand.
    scriptKeys({"X", "", "1"});
    equipWeapon(dagger);
    EXPECT_TRUE(scriptFinished());
    ASSERT_EQ(shown().size(), 3u);
    expectUseAsDialog(shown()[0]);
    EXPECT_FALSE(shown()[0].encounterHeader);
    EXPECT_EQ(player.primaryWeapon, dagger);
    // Moving the dagger out of the secondary hand leaves that hand empty, and the sword it
    // replaced stays carried.
    EXPECT_EQ(player.secondaryWeapon, noObjectRow);
    EXPECT_EQ(objectBuffer[sword].location, ObjectLocation::carried);

    scriptKeys({"2"});
    equipWeapon(sword);
    EXPECT_EQ(player.primaryWeapon, dagger);
    EXPECT_EQ(player.secondaryWeapon, sword);

    // ESC leaves both hands as they were.
    scriptKeys({"ESC"});
    equipWeapon(dagger);
    EXPECT_EQ(player.primaryWeapon, dagger);
    EXPECT_EQ(player.secondaryWeapon, sword);
}

TEST_F(EquipmentScreens, UseAsStandsOverTheEncounterDuringOne) {
    const std::int32_t sword = carry(ObjectType::weapon, 1);
    meetRats();
    scriptKeys({"2"});
    equipWeapon(sword);
    ASSERT_EQ(shown().size(), 1u);
    // During an encounter the dialog is drawn over the encounter header.
    EXPECT_TRUE(shown()[0].encounterHeader);
    expectUseAsDialog(shown()[0]);
    EXPECT_EQ(player.secondaryWeapon, sword);
}

TEST_F(EquipmentScreens, GarmentsFillAnEmptySlotAtOnceOrAskWhichToReplace) {
    const std::int32_t robe = carry(ObjectType::clothing, 0);
    const std::int32_t cloak = carry(ObjectType::clothing, 1);
    player.clothing[0] = robe;
    // No keys are scripted, because a free slot is filled without any frame.
    scriptKeys({});
    wearClothing(cloak);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(player.clothing[1], cloak);

    const std::int32_t third = carry(ObjectType::clothing, 2);
    const std::int32_t fourth = carry(ObjectType::clothing, 3);
    // These fill slots 2 and 3 the same way, so the fifth garment finds all four slots full.
    wearClothing(third);
    wearClothing(fourth);
    const std::int32_t extra = carry(ObjectType::clothing, 4);

    // All four worn: ESC leaves them as they were.
    scriptKeys({"5", "ESC"});
    // "5" is not a slot, so the prompt is presented a second time before ESC closes it.
    wearClothing(extra);
    EXPECT_TRUE(scriptFinished());
    ASSERT_EQ(shown().size(), 2u);
    const Shown& frame = shown()[0];
    EXPECT_EQ(fromFirstWord(frame.lower[1]), "Wear instead of:");
    const std::int32_t worn[] = {robe, cloak, third, fourth};
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(player.clothing[slot], worn[slot]);
        EXPECT_EQ(frame.lower[3 + slot].substr(4),
                  "(" + std::to_string(slot + 1) + ") " + clothingTable[slot].name);
    }
    EXPECT_EQ(frame.lower[8].substr(1), "Item # or ESC to exit");
    ASSERT_EQ(frame.blue.size(), 1u);
    // The blue hint covers "#" and "ESC" inside "Item # or ESC to exit", starting at column 2 of
    // row 8.
    EXPECT_EQ(frame.blue[0].column, 2);
    EXPECT_EQ(frame.blue[0].row, 8);
    EXPECT_EQ(frame.blue[0].text, "     #    ESC");

    scriptKeys({"3"});
    wearClothing(extra);
    EXPECT_EQ(player.clothing[2], extra);
    // The replaced garment stays carried but no longer counts as equipped.
    EXPECT_EQ(objectBuffer[third].location, ObjectLocation::carried);
    EXPECT_FALSE(isEquipped(third));
}

TEST_F(EquipmentScreens, WearInsteadOfTakesTheBackdropOfTheScreenMode) {
    for (int slot = 0; slot < 4; ++slot) {
        player.clothing[slot] = carry(ObjectType::clothing, slot);
    }
    const std::int32_t extra = carry(ObjectType::clothing, 4);
    const std::int32_t before = songFrameCount;
    // In location mode the dialog frame adds one song frame.
    player.screenMode = ScreenMode::location;
    scriptKeys({"ESC"});
    chooseClothingSlot(extra);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].songFrames, before + 1);

    meetRats();
    scriptKeys({"ESC"});
    chooseClothingSlot(extra);
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_TRUE(shown()[1].encounterHeader);
    // Over the encounter the header shows, and the song count stays where the first dialog left
    // it.
    EXPECT_EQ(shown()[1].songFrames, before + 1);
}

TEST_F(EquipmentScreens, ARowNotInUseOpensNoDialogAndChangesNoSlot) {
    carry(ObjectType::weapon, 1);
    player.clothing[1] = 300; // a damaged save: counts as empty
    scriptKeys({"1", "1", "1"});
    // Row 1 is past objectCount, -4 is negative and 300 is out of range, so none of them opens a
    // dialog or changes a slot, and the damaged slot keeps its value.
    for (const std::int32_t row : {1, -4, 300}) {
        equipWeapon(row);
        wearClothing(row);
        chooseClothingSlot(row);
    }
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(player.primaryWeapon, noObjectRow);
    EXPECT_EQ(player.clothing[0], noObjectRow);
    EXPECT_EQ(player.clothing[1], 300);
}

TEST_F(EquipmentScreens, LightingATorch) {
    const std::int32_t sword = carry(ObjectType::weapon, 1);
    player.primaryWeapon = sword;

    // Without torches: "You have none." until any key.
    player.torches = 0;
    // The empty step leaves the message up and Q closes it, which gives two frames.
    scriptKeys({"", "Q"});
    lightTorch();
    EXPECT_TRUE(scriptFinished());
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(fromFirstWord(shown()[0].lower[2]), "You have none.");
    EXPECT_EQ(fromFirstWord(shown()[0].lower[9]), "( Press a key )");
    EXPECT_EQ(player.objectCount, 1);

    // Three torches, even during an encounter the dialog stands over the maze.
    player.torches = 3;
    meetRats();
    shown().clear();
    // "1" takes the lit torch as the primary weapon.
    scriptKeys({"1"});
    lightTorch();
    ASSERT_EQ(shown().size(), 1u);
    expectUseAsDialog(shown()[0]);
    // This dialog stands over the maze even during an encounter, unlike equipWeapon's, which shows
    // the encounter header.
    EXPECT_FALSE(shown()[0].encounterHeader);
    EXPECT_EQ(player.torches, 2);
    // The lit torch is made at row 1, the next free row, and uses up one of the three torches.
    ASSERT_EQ(player.primaryWeapon, 1);
    EXPECT_EQ(objectBuffer[1].tableIndex, litTorchWeapon);
    EXPECT_EQ(objectBuffer[1].location, ObjectLocation::carried);
    EXPECT_EQ(objectBuffer[sword].location, ObjectLocation::carried);

    // ESC at the use-as prompt lights nothing: no torch is spent and no row is added.
    scriptKeys({"ESC"});
    lightTorch();
    EXPECT_EQ(player.torches, 2);
    EXPECT_EQ(player.objectCount, 2);
}

TEST_F(EquipmentScreens, AFullBufferKeepsTheTorchUnlitAndSaysSo) {
    const std::int32_t sword = carry(ObjectType::weapon, 1);
    player.primaryWeapon = sword;
    // Fills every row so that no lit torch can be added.
    while (player.objectCount < objectBufferSize) {
        carry(ObjectType::weapon, 2);
    }
    player.torches = 3;
    // "2" picks the secondary hand, then SPACE dismisses the no-room message.
    scriptKeys({"2", "SPACE"});
    lightTorch();
    EXPECT_TRUE(scriptFinished());
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(fromFirstWord(shown()[1].lower[1]), "There is no room for a lit torch.");
    EXPECT_EQ(fromFirstWord(shown()[1].lower[3]), "Your torch stays unlit.");
    // No torch is spent and neither hand changes.
    EXPECT_EQ(player.torches, 3);
    EXPECT_EQ(player.primaryWeapon, sword);
    EXPECT_EQ(player.secondaryWeapon, noObjectRow);
    EXPECT_EQ(player.objectCount, objectBufferSize);
}

TEST_F(EquipmentScreens, TheTimepieceTellsTheTimeUntilSpace) {
    player.timepieces = 1;
    player.hour = 21;
    player.minute = 30;
    // RETURN does not close the message, so it is presented a second time before SPACE closes it.
    scriptKeys({"RETURN", "SPACE"});
    readTimepiece();
    EXPECT_TRUE(scriptFinished());
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(fromFirstWord(shown()[0].lower[1]), "It is 30 minutes");
    // Hour 21 is written as "21st".
    EXPECT_EQ(fromFirstWord(shown()[0].lower[2]), "past the 21st hour.");
    EXPECT_EQ(fromFirstWord(shown()[0].lower[6]), "(Press SPACE to continue)");
    // Reading the time changes neither the count nor the time.
    EXPECT_EQ(player.timepieces, 1);
    EXPECT_EQ(player.hour, 21);
    EXPECT_EQ(player.minute, 30);

    player.timepieces = 0;
    shown().clear();
    // With no timepiece, the same "You have none." message is shown.
    scriptKeys({"Q", "SPACE"});
    readTimepiece();
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(fromFirstWord(shown()[0].lower[1]), "You have none.");
}

} // namespace
