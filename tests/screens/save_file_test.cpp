/*
 * Tests the round trip between the player's state and a save file: fillSaveBuffer copies the
 * record and the world tables into saveBuffer, saveCharacter writes it to data/saves through the
 * slot menu, and loadCharacter reads it back. recordLayout lists each record field's buffer
 * position so that one test can check every position, and a save file's line n holds position n −
 * 3 after the name and cell-offset lines. Other tests edit saved text with editedSave to check how
 * loading clamps hand-edited values or refuses short files. Further tests check how a save changes
 * the slot list, how it reacts when the file cannot be written, and what a planted link does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "game/main_menu.h"
#include "game/new_character.h"
#include "game/save_file.h"
#include "game/save_slots.h"
#include "guilds/guild_tables.h"
#include "items/object_buffer.h"
#include "items/spell_casting.h"
#include "lodging/lodging.h"
#include "shell/screen_record.h"
#include "shell/window.h"
#include "support/frame_capture.h"
#include "support/rules/error_lines.h"
#include "support/rules/scratch_saves.h"
#include "support/rules/temporary_files.h"
#include "support/save_screen_fixture.h"
#include "support/scripted_events.h"
#include "trade/trade.h"
#include "world/automap.h"
#include "world/player_record.h"
#include "world/safe_write.h"

namespace fs = std::filesystem;

namespace {

// Each test runs in a scratch folder of its own holding data/saves, so that
// the saves of the repository are never touched.
class SaveFolder : public SaveScreenTest {
  protected:
    // The hook is cleared so that no capture hook is left set from an earlier test; tests that
    // read frames set their own and clear it again.
    void SetUp() override {
        SaveScreenTest::SetUp();
        setFramePresentedHook(nullptr);
    }
    void TearDown() override { SaveScreenTest::TearDown(); }

    // Splits on '\n' only, so a final line with no newline is still kept and a trailing "\r" stays
    // in the line.
    static std::vector<std::string> readLines(const std::string& path) {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
};

// A character with something in every table: a new City character who has
// walked, bought, learned and cast.
void makeTravelledCharacter() {
    // Tables a new character does not reset start empty here, so that no
    // earlier test leaves values in them.
    std::memset(objectBuffer, 0, sizeof objectBuffer);
    std::memset(activeSpells, 0, sizeof activeSpells);
    player.fixedEncounter = false;
    player.fixedEncounterSquare = 0;
    createNewCharacter(Scenario::city);
    player.name = "Wendelin";
    player.x = 12;
    player.y = 40;
    player.previousX = 13;
    player.previousY = 40;
    player.facing = Facing::west;
    player.cellOffset = 1.6f;
    player.minute = 17;
    player.hour = 21;
    player.day = 3;
    player.month = 7;
    player.year = 2;
    player.goldCoins = 12;
    player.silverCoins = 7;
    player.copperCoins = 345;
    player.hitPoints = -3;
    player.knownSpellCount = 2;
    knownSpells[0] = {4, 61};
    knownSpells[1] = {34, 9};
    player.activeSpellIndex = 3;
    activeSpells[0] = {1, 0, 40, 4};
    activeSpells[49] = {1, 2, 5, 34};
    // The weapon is added on the floor and then marked carried, so its row in objectBuffer is real
    // before it is held as the primary weapon.
    const std::int32_t sword = addWeaponOnFloor(5);
    objectBuffer[sword].location = ObjectLocation::carried;
    player.primaryWeapon = sword;
    player.bodyArmour = addArmourCarried(2);
    // One flag at each end of the automap, the second near the end of plane 4; the layout test
    // writes that one to position 24575, the last line of a 24578-line file.
    automapSeen[0] = 1;
    automapSeen[12 + 40 * 64] = 1;
    automapSeen[4 * automapPlaneSize + 4094] = 1;
}

// Everything a load may change, to show that a refused load changed nothing.
struct Snapshot {
    // The whole saveBuffer is kept, so a refused load that wrote even one position, such as the 77
    // the missing-file test puts at 1100, shows up as a difference.
    std::vector<std::int32_t> buffer;
    std::string name;
    std::int32_t x, gold, tavernStanding, objectCount;
    ObjectRecord row0;
    KnownSpellRecord spell0;
    std::uint8_t seen0;

    // Only row 0 of objectBuffer, knownSpells and automapSeen is taken, so a change confined to
    // later rows is not seen.
    static Snapshot take() {
        return {std::vector<std::int32_t>(saveBuffer, saveBuffer + saveBufferSize),
                player.name,
                player.x,
                player.goldCoins,
                player.tavernStanding[0],
                player.objectCount,
                objectBuffer[0],
                knownSpells[0],
                automapSeen[0]};
    }
    // Rows are compared byte for byte with memcmp; of the known spell only spellIndex is compared.
    bool operator==(const Snapshot& o) const {
        return buffer == o.buffer && name == o.name && x == o.x && gold == o.gold &&
               tavernStanding == o.tavernStanding && objectCount == o.objectCount &&
               std::memcmp(&row0, &o.row0, sizeof row0) == 0 &&
               spell0.spellIndex == o.spell0.spellIndex && seen0 == o.seen0;
    }
};

// One line of the record's part of the file: a field (or array element) at
// its position, as the file's table lists them.
struct LayoutEntry {
    // Exactly one of number and flag is set in each entry, and the layout test picks the value it
    // writes by testing which one.
    int position;
    std::int32_t* number;
    bool* flag;
};

// Each helper assigns positions one after another from its start, so numbers(3, {...20 fields})
// covers positions 3 to 22 and flags(23, ...) carries on at 23. The table covers positions 3 to
// 231 and leaves 76, 78 and 79 without a field, which is why the layout test checks those three
// separately.
std::vector<LayoutEntry> recordLayout() {
    PlayerRecord& p = player;
    std::vector<LayoutEntry> table;
    // The lambdas append to table through a reference capture, so the entries come out in call
    // order and not sorted by position.
    auto numbers = [&](int position, std::vector<std::int32_t*> fields) {
        for (std::int32_t* f : fields) {
            table.push_back({position++, f, nullptr});
        }
    };
    auto array = [&](int position, std::int32_t* first, int count) {
        for (int i = 0; i < count; ++i) {
            table.push_back({position + i, first + i, nullptr});
        }
    };
    auto flags = [&](int position, std::vector<bool*> fields) {
        for (bool* f : fields) {
            table.push_back({position++, nullptr, f});
        }
    };
    auto flagArray = [&](int position, bool* first, int count) {
        for (int i = 0; i < count; ++i) {
            table.push_back({position + i, nullptr, first + i});
        }
    };
    numbers(
        3, {&p.scenario,        &p.mapNumber, &p.mapWidth,    &p.mapHeight,       &p.x,
            &p.previousX,       &p.y,         &p.previousY,   &p.facing,          &p.frontWall,
            &p.backWall,        &p.leftWall,  &p.rightWall,   &p.frontWallHeight, &p.leftWallHeight,
            &p.rightWallHeight, &p.cellFloor, &p.cellCeiling, &p.placeId,         &p.locationCode});
    flags(23, {&p.alive});
    numbers(24, {&p.teleportMark, &p.objectCount, &p.infoPage, &p.primaryWeapon, &p.secondaryWeapon,
                 &p.headArmour, &p.bodyArmour, &p.legArmour, &p.armArmour, &p.daylightPhase});
    numbers(34, {&p.minute, &p.hour, &p.day, &p.month, &p.year});
    numbers(39, {&p.stamina, &p.charisma, &p.strength, &p.intelligence, &p.wisdom, &p.skill});
    numbers(45, {&p.maxHitPoints, &p.hitPoints, &p.experience, &p.level, &p.charmSuccesses,
                 &p.trickSuccesses, &p.hitSuccesses, &p.speed, &p.stealth});
    flags(54, {&p.debugPanelShown, &p.reservedFlag1, &p.fKeyToggle, &p.miniMapShown});
    numbers(58, {&p.silverCoins, &p.goldCoins, &p.copperCoins, &p.foodPackets, &p.torches,
                 &p.waterFlasks, &p.timepieces, &p.crystals, &p.jewels, &p.gems, &p.compasses,
                 &p.keys});
    flags(70, {&p.reservedFlag2, &p.reservedFlag3});
    numbers(72, {&p.sex, &p.zone, &p.textureSet, &p.reservedValue});
    numbers(77, {&p.viewLocationCode});
    flags(80, {&p.fixedEncounter});
    numbers(81, {&p.fixedEncounterSquare, &p.thirst, &p.hunger, &p.foodTally, &p.intoxication});
    // Element i of each array goes to position start + i: guildFirstVisit takes 86 to 97, and
    // fixedEncounterDone takes 98 to 129.
    flagArray(86, p.guildFirstVisit, 12);
    flagArray(98, p.fixedEncounterDone, 32);
    array(130, p.guildMembership, 14);
    numbers(144, {&p.guildRingCharges, &p.alignment});
    array(146, p.guildLocker, 12);
    numbers(158, {&p.knownSpellCount, &p.activeSpellIndex, &p.hovelStanding, &p.storeGoodwill});
    array(162, p.smithStanding, 4);
    array(166, p.accountOpen, 9);
    array(175, p.accountBalance, 9);
    array(184, p.clothing, 4);
    flags(188, {&p.goblinKingMet, &p.goblinKingDefied, &p.goblinKingSlain, &p.goblinFightPending,
                &p.goblinRingHalfGiven, &p.trollKingMet, &p.trollKingDefied, &p.trollKingSlain,
                &p.trollFightPending, &p.trollRingHalfGiven, &p.oracleRefused});
    numbers(199, {&p.oracleRefusalDay, &p.oracleRefusalMonth, &p.oracleRefusalYear,
                  &p.oracleWisdomCount, &p.healerVisitDay[0], &p.healerVisitDay[1],
                  &p.healerVisitHour[0], &p.healerVisitHour[1], &p.healerVisitMinute[0],
                  &p.healerVisitMinute[1], &p.treasureFinding, &p.invisible});
    array(211, p.diseases, 4);
    array(215, p.poisons, 4);
    numbers(219, {&p.deluded});
    array(220, p.invulnerabilities, 9);
    numbers(229, {&p.noticeability, &p.protectionPlus1, &p.protectionPlus2});
    return table;
}

// A save file's text with some lines replaced (line n holds position n - 3).
std::string editedSave(const std::string& text,
                       const std::vector<std::pair<int, std::string>>& edits) {
    // Edits use 1-based line numbers; lines.at throws on a line past the end of the text, so an
    // edit cannot lengthen the file.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    for (const auto& [line, value] : edits) {
        lines.at(line - 1) = value;
    }
    // Every line is written back with '\n', so a text whose last line had no newline gains one.
    std::string out;
    for (const std::string& line : lines) {
        out += line + '\n';
    }
    return out;
}

int lineOf(int position) {
    return position + 3;
}

// "" when both texts hold the same lines, else the first line that differs.
std::string firstDifference(const std::string& a, const std::string& b) {
    // Both texts are read one line at a time until one runs out. A file that ends with "\n" and
    // the same file without it compare equal, because getline reads the same lines from both.
    std::istringstream left(a), right(b);
    std::string l, r;
    for (int line = 1;; ++line) {
        const bool moreLeft = static_cast<bool>(std::getline(left, l));
        const bool moreRight = static_cast<bool>(std::getline(right, r));
        if (!moreLeft && !moreRight) {
            return "";
        }
        // Lines are counted from 1, so the report gives the file line, which is lineOf(position)
        // for a buffer position.
        if (moreLeft != moreRight || l != r) {
            return "line " + std::to_string(line) + ": " + (moreLeft ? l : "(none)") + " / " +
                   (moreRight ? r : "(none)");
        }
    }
}

} // namespace

// The record is reset so that each field holds only the value the test gives it. plainFont is
// carried over because the test puts it back by hand before filling the other fields.
TEST_F(SaveFolder, LayoutPutsEveryFieldAndTableAtItsPosition) {
    const std::int32_t plainFont = player.plainFont;
    // After the reset the only values in the record are the ones this test assigns, so the
    // position checks are not hit by state left from earlier tests.
    player = PlayerRecord{};
    player.plainFont = plainFont;
    std::fill(saveBuffer, saveBuffer + saveBufferSize, 0);

    // Distinct values: position + 1000 for numbers, alternating flags.
    const std::vector<LayoutEntry> table = recordLayout();
    // Each number gets position + 1000, so a field found at the wrong position shows which
    // position it came from. For example, sex at 72 holds 1072, and that is the value found at
    // position 0.
    for (const LayoutEntry& e : table) {
        if (e.number != nullptr) {
            *e.number = e.position + 1000;
        } else {
            *e.flag = e.position % 2 == 0;
        }
    }
    player.screenMode = ScreenMode::location;
    for (auto& row : objectBuffer) {
        row = {};
    }
    // The rows are written as type, table, place, x, y, map, extra, as the expected positions 400
    // to 406 show (400 = 12 is the extra value, 404 = 178 is the type). Row r starts at 400 + 7r,
    // so row 99 starts at 1093 and position 1100 is past the last row.
    objectBuffer[0] = {178, 5, 10, 35, 36, 0, 12};
    objectBuffer[99] = {177, 1, 2, 3, 4, 5, 6};
    // Row r of knownSpells lands at 232 + 2r. Row 34 reaches 300 and 301, and row 35 would fall on
    // 302, where activeSpells begins.
    for (int r = 0; r < knownSpellRows; ++r) {
        knownSpells[r] = {500 + r, 600 + r};
    }
    for (int k = 0; k < activeSpellCount; ++k) {
        activeSpells[k] = {10000 + 4 * k, 10001 + 4 * k, 10002 + 4 * k, 10003 + 4 * k};
    }
    smithStock[0][0] = 21;
    smithStock[3][9] = 22;
    tavernFoodMenus[0][0] = 31;
    tavernFoodMenus[13][5] = 30;
    tavernDrinkMenus[0][0] = 11;
    tavernDrinkMenus[13][5] = 10;
    clothingShopStock[0][0] = 27;
    clothingShopStock[14][11] = 26;
    clearAutomap();
    automapSeen[0] = 1;
    automapSeen[4 * automapPlaneSize + 4094] = 1;
    // 4094 in plane 4 lands on position 24575. The element after it would need position 24576,
    // which a file of 24578 lines has no line for.
    automapSeen[4 * automapPlaneSize + 4095] = 1; // has no position

    // fillSaveBuffer writes over the buffer zeroed above, so a zero below means the fill wrote no
    // value at that position.
    fillSaveBuffer();

    for (const LayoutEntry& e : table) {
        const std::int32_t expected = e.number != nullptr ? e.position + 1000 : e.position % 2 == 0;
        EXPECT_EQ(saveBuffer[e.position], expected) << "position " << e.position;
    }
    // Written but not read back: sex, hit points, the most hit points.
    EXPECT_EQ(saveBuffer[0], 1072);
    EXPECT_EQ(saveBuffer[1], 1046);
    EXPECT_EQ(saveBuffer[2], 1045);
    // The screen mode is set to location above, yet position 76 must still read 0.
    EXPECT_EQ(saveBuffer[76], 0) << "the screen mode is always written as 0";
    EXPECT_EQ(saveBuffer[78], 0);
    EXPECT_EQ(saveBuffer[79], 0);

    // The table ranges follow from these pairs. activeSpells integers 0 to 49 fill 302 to 351 and
    // integers 50 to 199 fill 1630 to 1779. The stocks sit in between in row-major order:
    // smithStock 4×10 fills 1200 to 1239, the food and drink menus 14×6 fill 1250 to 1333 and 1350
    // to 1433, and clothingShopStock 15×12 fills 1450 to 1629. automapSeen[0] is at 4097.
    const std::vector<std::pair<int, std::int32_t>> tables = {
        // knownSpells rows 0 and 34; row 35 has no position.
        {232, 500},
        {233, 600},
        {300, 534},
        {301, 634},
        {302, 10000},
        // activeSpells integers 0 and 49, 50 and 199.
        {351, 10049},
        {352, 0},
        {1630, 10050},
        {1779, 10199},
        // objectBuffer rows 0 and 99 in the order extra, table, map, place, type, x, y.
        {400, 12},
        {401, 5},
        {402, 0},
        {403, 10},
        {404, 178},
        {405, 35},
        {406, 36},
        {1093, 6},
        {1094, 1},
        {1095, 5},
        {1096, 2},
        {1097, 177},
        {1098, 3},
        {1099, 4},
        {1100, 0},
        {1200, 21},
        {1239, 22},
        {1250, 31},
        {1333, 30},
        {1350, 11},
        {1433, 10},
        {1450, 27},
        {1629, 26},
        {1780, 0},
        {4096, 0},
        {4097, 1},
        {24575, 1}};
    for (const auto& [position, value] : tables) {
        EXPECT_EQ(saveBuffer[position], value) << "position " << position;
    }
    // Nothing else was written in the record's or the tables' ranges.
    std::vector<bool> filled(saveBufferSize, false);
    // The filled table marks the positions recordLayout gives a field. Any other position from 3
    // to 231, apart from 76, must still hold the zero written before the fill.
    for (const LayoutEntry& e : table) {
        filled[e.position] = true;
    }
    for (int position = 3; position < 232; ++position) {
        if (!filled[position] && position != 76) {
            EXPECT_EQ(saveBuffer[position], 0) << "no field at " << position;
        }
    }
}

// Saves a travelled character, loads it over a different one, and saves it again to a second slot.
// Byte-equal files show the load restored everything the file holds.
TEST_F(SaveFolder, SaveThenLoadRestoresTheWholeCharacter) {
    makeTravelledCharacter();
    const std::vector<std::int32_t> stockBefore(&smithStock[0][0], &smithStock[0][0] + 40);
    // The last byte of automapSeen is left out because it has no position in the file, as the
    // layout test shows, so a load cannot restore it.
    const std::vector<std::uint8_t> seenBefore(automapSeen, automapSeen + sizeof automapSeen - 1);
    ObjectRecord rowsBefore[objectBufferSize];
    std::memcpy(rowsBefore, objectBuffer, sizeof objectBuffer);
    ActiveSpellRecord activeBefore[activeSpellCount];
    std::memcpy(activeBefore, activeSpells, sizeof activeSpells);

    // Only the "3" picks a slot; the blank and QUIT events before it leave the slot menu open.
    scriptKeys({"", "QUIT", "3"});
    saveCharacter();
    EXPECT_EQ(player.screenMode, ScreenMode::maze);
    const std::string saved = readText("data/saves/save3.txt");
    const std::vector<std::string> lines = readLines("data/saves/save3.txt");
    // 24578 lines are the name, the cell offset and one line for each position from 0 to 24575.
    ASSERT_EQ(lines.size(), 24578u);
    EXPECT_EQ(lines[0], "Wendelin");
    EXPECT_EQ(lines[1], "1.6");
    EXPECT_EQ(lines[lineOf(46) - 1], "-3");
    EXPECT_EQ(lines[lineOf(76) - 1], "0");

    // Another character in between, with other values everywhere.
    createNewCharacter(Scenario::dungeon);
    player.name = "Other";
    player.tavernStanding[4] = 0;
    for (auto& spell : knownSpells) {
        spell = {7, 7};
    }
    std::memset(activeSpells, 0, sizeof activeSpells);

    // The spells, the active spells and the tavern standing were overwritten first, so each check
    // below can only pass if the load restored it.
    ASSERT_TRUE(loadCharacter(3));
    EXPECT_EQ(player.name, "Wendelin");
    EXPECT_FLOAT_EQ(player.cellOffset, 1.6f);
    EXPECT_EQ(player.scenario, Scenario::city);
    EXPECT_EQ(player.x, 12);
    EXPECT_EQ(player.y, 40);
    EXPECT_EQ(player.facing, Facing::west);
    EXPECT_EQ(player.hour, 21);
    EXPECT_EQ(player.goldCoins, 12);
    EXPECT_EQ(player.copperCoins, 345);
    EXPECT_EQ(player.hitPoints, -3);
    EXPECT_EQ(knownSpells[0].spellIndex, 4);
    EXPECT_EQ(knownSpells[0].skillPercent, 61);
    EXPECT_EQ(knownSpells[1].spellIndex, 34);
    EXPECT_EQ(knownSpells[2].spellIndex, noSpell);
    // The whole object table and the whole active-spell table are compared, and not only the rows
    // makeTravelledCharacter filled, so zero rows must load back as zero.
    EXPECT_EQ(std::memcmp(rowsBefore, objectBuffer, sizeof objectBuffer), 0);
    EXPECT_EQ(std::memcmp(activeBefore, activeSpells, sizeof activeSpells), 0);
    EXPECT_EQ(std::vector<std::int32_t>(&smithStock[0][0], &smithStock[0][0] + 40), stockBefore);
    EXPECT_EQ(std::vector<std::uint8_t>(automapSeen, automapSeen + sizeof automapSeen - 1),
              seenBefore);
    // Fields the file does not keep hold a new character's values.
    EXPECT_EQ(player.tavernStanding[4], 2);

    // Saved again, the file is the same to the byte.
    scriptKeys({"4"});
    // The save written from the loaded state must equal the first one line by line. A lossy field
    // or a position that is not carried over would show as the first line that differs.
    saveCharacter();
    EXPECT_EQ(firstDifference(readText("data/saves/save4.txt"), saved), "");
}

// The file is built from the buffer with three lines edited, then loaded and saved to another slot
// to see what the save writes back.
TEST_F(SaveFolder, UnfilledPositionsAndFlagsCarryOverAsTheFileHasThem) {
    makeTravelledCharacter();
    fillSaveBuffer();
    // A flag holding 7 loads as set; 1100 has no field and is kept as read.
    writeText(
        "data/saves/save5.txt",
        editedSave(saveFileText(), {{lineOf(57), "7"}, {lineOf(1100), "-41"}, {lineOf(78), "9"}}));
    // Position 57 is miniMapShown in flags(54, ...), so a nonzero 7 must read as set and be
    // written back as "1". Positions 1100 and 78 have no field, so a load must keep them in
    // saveBuffer for the next save.
    ASSERT_TRUE(loadCharacter(5));
    EXPECT_TRUE(player.miniMapShown);
    scriptKeys({"6"});
    saveCharacter();
    const std::vector<std::string> lines = readLines("data/saves/save6.txt");
    ASSERT_EQ(lines.size(), 24578u);
    EXPECT_EQ(lines[lineOf(57) - 1], "1");
    EXPECT_EQ(lines[lineOf(1100) - 1], "-41");
    EXPECT_EQ(lines[lineOf(78) - 1], "9");
}

// Each offset is written as its shortest text, with no trailing zeros. It is reset to 0.7 before
// each load, so the load must restore it and the check cannot pass on a value left over.
TEST_F(SaveFolder, CellOffsetIsWrittenShortAndReadBack) {
    makeTravelledCharacter();
    for (const auto& [offset, text] : std::vector<std::pair<float, std::string>>{
             {1.0f, "1"}, {1.6f, "1.6"}, {0.3f, "0.3"}, {2.0f, "2"}}) {
        player.cellOffset = offset;
        scriptKeys({"1"});
        saveCharacter();
        EXPECT_EQ(readLines("data/saves/save1.txt").at(1), text);
        // 0.7 is not among the saved values, so only a working load can bring back the offset
        // checked next.
        player.cellOffset = 0.7f;
        ASSERT_TRUE(loadCharacter(1));
        EXPECT_FLOAT_EQ(player.cellOffset, offset);
    }
}

// Captures rows 0, 3, 21 and 23 of the upper area on each frame. Slot n is shown on row 3 + 2n, so
// rows 3 and 21 hold slots 0 and 9.
TEST_F(SaveFolder, SaveMenuShowsTheSlotsAndEscWritesNothing) {
    makeTravelledCharacter();
    const std::string listBefore = readText(saveSlotListPath);
    // Four events come in and four frames are captured; the blank, QUIT and A events leave the
    // menu open and only ESC closes it.
    scriptKeys({"", "QUIT", "A", "ESC"});
    struct Capture {
        static void frame() {
            rows().push_back({screenRowText(TextArea::upper, 0), screenRowText(TextArea::upper, 3),
                              screenRowText(TextArea::upper, 21),
                              screenRowText(TextArea::upper, 23)});
        }
        static std::vector<std::vector<std::string>>& rows() {
            static std::vector<std::vector<std::string>> kept;
            return kept;
        }
    };
    Capture::rows().clear();
    setFramePresentedHook(Capture::frame);
    saveCharacter();
    setFramePresentedHook(nullptr);

    EXPECT_TRUE(scriptFinished());
    EXPECT_EQ(player.screenMode, ScreenMode::maze);
    // The last frame is checked; by then the menu has drawn the title, the slots and the prompt.
    ASSERT_EQ(Capture::rows().size(), 4u);
    const std::vector<std::string>& rows = Capture::rows()[3];
    EXPECT_EQ(rows[0].substr(11, 16), "Save a character");
    EXPECT_EQ(rows[1].substr(0, 8), "(0) Anna");
    EXPECT_EQ(rows[2].substr(0, 8), "(9) Jorn");
    EXPECT_EQ(rows[3].substr(7, 27), "Select 0-9 or ESC to cancel");

    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator("data/saves")) {
        files.push_back(entry.path().filename().string());
    }
    // After ESC the folder holds only the slot list: no save file and no temporary file were made.
    EXPECT_EQ(files, std::vector<std::string>{"saveGames.txt"});
    EXPECT_EQ(readText(saveSlotListPath), listBefore);
    EXPECT_EQ(saveSlotNames[0], "Anna");
}

// The list starts as three names, one of them ending in "\r\n". After the save it has ten lines
// with no carriage return and the new name in slot 7.
TEST_F(SaveFolder, SavingRenamesItsSlotAndRewritesAllTenLines) {
    // A short list: the slots it does not name are empty and written so.
    writeText(saveSlotListPath, "Anna\r\nBert\nCora\n");
    loadSaveSlotNames();
    makeTravelledCharacter();
    scriptKeys({"7"});
    saveCharacter();
    EXPECT_EQ(saveSlotNames[7], "Wendelin");
    // Slots 3 to 6, 8 and 9 are written as empty lines, and slot 7 holds the saved name.
    EXPECT_EQ(readText(saveSlotListPath), "Anna\nBert\nCora\n\n\n\n\nWendelin\n\n\n");
    EXPECT_TRUE(temporaryFiles().empty());

    // Without a list every name is empty.
    fs::remove(saveSlotListPath);
    // With the list removed, loading the names must give ten empty strings.
    loadSaveSlotNames();
    for (const std::string& name : saveSlotNames) {
        EXPECT_EQ(name, "");
    }
}

// The list is read again at save time and slot 4 is taken from what the folder holds. A whole
// save4.txt names its slot even when the list does not, while a half file leaves the name read
// before, "Emma".
TEST_F(SaveFolder, ASaveNamesTheSlotsAnotherCopySavedMeanwhile) {
    makeTravelledCharacter();
    // Another copy of the game, started with the same list, saves "Bob"
    // into slot 4: its file, then (or not yet) its list line.
    player.name = "Bob";
    fillSaveBuffer();
    const std::string bobsSave = saveFileText();
    player.name = "Wendelin";
    const std::string listNamingBob = "Anna\nBert\nCora\nDirk\nBob\nFinn\nGret\nHugo\nIlse\nJorn\n";
    const struct {
        const char* what;
        std::string save4;
        std::string list;
        std::string slot4;
    } cases[] = {
        {"its file and its list line", bobsSave, listNamingBob, "Bob"},
        {"its file, its list line not yet", bobsSave, tenSlotNames, "Bob"},
        // Only a whole save names a slot.
        {"a damaged file", bobsSave.substr(0, bobsSave.size() / 2), tenSlotNames, "Emma"},
    };
    for (const auto& c : cases) {
        writeText(saveSlotListPath, tenSlotNames);
        loadSaveSlotNames();
        // Slot 4's file and the list are written after loadSaveSlotNames, as another copy would
        // do, so any effect must come from the save reading the folder again.
        writeText(saveFilePath(4), c.save4);
        writeText(saveSlotListPath, c.list);
        scriptKeys({"7"});
        saveCharacter();
        EXPECT_EQ(saveSlotNames[4], c.slot4) << c.what;
        EXPECT_EQ(readText(saveSlotListPath),
                  "Anna\nBert\nCora\nDirk\n" + c.slot4 + "\nFinn\nGret\nWendelin\nIlse\nJorn\n")
            << c.what;
    }
}

// Both the save menu and the load menu must read the folder when they open. The same three folder
// states as the test above apply, and the menu must not write the list.
TEST_F(SaveFolder, EachSlotMenuNamesWhatTheFolderHoldsAsItOpens) {
    // Another copy of the game saves "Yvonne" into slot 8 after this one
    // read the list: her file, then (or not yet) her list line.
    makeTravelledCharacter();
    player.name = "Yvonne";
    fillSaveBuffer();
    const std::string yvonnesSave = saveFileText();
    player.name = "Wendelin";
    const std::string listNamingYvonne =
        "Anna\nBert\nCora\nDirk\nEmma\nFinn\nGret\nHugo\nYvonne\nJorn\n";
    const struct {
        const char* what;
        std::string save8;
        std::string list;
        std::string shown;
    } folders[] = {
        {"her file and her list line", yvonnesSave, listNamingYvonne, "(8) Yvonne"},
        {"her file, her list line not yet", yvonnesSave, tenSlotNames, "(8) Yvonne"},
        // Only a whole save names a slot; the name read before stays.
        {"a damaged file", yvonnesSave.substr(0, yvonnesSave.size() / 2), tenSlotNames, "(8) Ilse"},
    };
    const struct {
        const char* title;
        std::function<void()> open; // opens the menu and leaves it with ESC
    } menus[] = {
        {"Save a character",
         [] {
             scriptKeys({"ESC"});
             saveCharacter();
         }},
        {"Load a character",
         [] {
             mainMenuRunning = true;
             scriptKeys({"3", "ESC", "0"});
             runMainMenu();
         }},
    };
    // With captureUpperRows, row 19 of a frame shows slot 8 and row 17 shows slot 7, following row
    // = 3 + 2 × slot.
    setFramePresentedHook(captureUpperRows);
    for (const auto& menu : menus) {
        for (const auto& folder : folders) {
            SCOPED_TRACE(std::string(menu.title) + ", " + folder.what);
            writeText(saveSlotListPath, tenSlotNames);
            loadSaveSlotNames();
            writeText(saveFilePath(8), folder.save8);
            writeText(saveSlotListPath, folder.list);
            capturedFrames().clear();
            menu.open();
            EXPECT_TRUE(scriptFinished());
            const auto shown = std::find_if(
                capturedFrames().begin(), capturedFrames().end(), [&](const CapturedFrame& rows) {
                    // The menu's frame is found by its title, which starts eleven spaces in, the
                    // same offset as substr(11, 16) in the save-menu test.
                    return trimmed(rows[0]) == std::string(11, ' ') + menu.title;
                });
            ASSERT_NE(shown, capturedFrames().end());
            // Slot 7 is checked as well to show that only slot 8 follows the folder and the other
            // names stay as in the list.
            EXPECT_EQ(trimmed((*shown)[19]), folder.shown);
            EXPECT_EQ(trimmed((*shown)[17]), "(7) Hugo");
            // Reading is all a menu does: the list is written at a save.
            EXPECT_EQ(readText(saveSlotListPath), folder.list);
        }
    }
    setFramePresentedHook(nullptr);
}

// Two kinds of failure while writing the save file (no temporary name is free, or the file size is
// capped at 1024 bytes) must each leave the old file, the slot name, the list and the screen mode
// as they were. A failure of the list alone must still keep the new save.
TEST_F(SaveFolder, AFailedSaveLeavesTheOldFileAndTheSlotName) {
    makeTravelledCharacter();
    const std::string oldSave = "Older\n1\n" + std::string("0\n");
    const std::string listBefore = readText(saveSlotListPath);
    // The temporary file cannot be made (a folder stands at every name it
    // could take), or the disk fills up while it is written.
    const std::vector<std::function<void()>> failures = {
        [] { takeEveryReplacementName(saveFilePath(2)); },
        [] { limitFileSizes(1024); },
    };
    // The old save is written again and the reserved names freed before each failure, so the
    // second case does not still fail from the first one's folders.
    for (const auto& makeFailure : failures) {
        writeText(saveFilePath(2), oldSave);
        // The old save is a three-line file, so its text differs from a fresh save and any
        // overwrite would be seen.
        freeEveryReplacementName(saveFilePath(2));
        makeFailure();
        testing::internal::CaptureStderr();
        scriptKeys({"2", "SPACE"});
        saveCharacter();
        // The limit is lifted straight after the save, so the test's own reads and later writes
        // are not cut short by it.
        liftFileSizeLimit();
        EXPECT_EQ(testing::internal::GetCapturedStderr().rfind(
                      "Error: character file could not be saved: data/saves/save2.txt (", 0),
                  0u);
        EXPECT_EQ(readText(saveFilePath(2)), oldSave);
        EXPECT_EQ(saveSlotNames[2], "Cora");
        EXPECT_EQ(readText(saveSlotListPath), listBefore);
        EXPECT_EQ(player.screenMode, ScreenMode::maze);
    }
    EXPECT_TRUE(temporaryFiles().empty()) << "the half-written file is removed";

    // The save itself succeeds but the list cannot be replaced: the list on
    // disk stays whole.
    takeEveryReplacementName(saveSlotListPath);
    // Here the save file is replaced and only the list fails, so a full save of 24578 lines is
    // expected on disk while the list keeps its old text.
    expectErrorLinesBeginning(std::string("Error: slot list could not be saved: ") +
                              saveSlotListPath + " (");
    scriptKeys({"2", "SPACE"});
    saveCharacter();
    EXPECT_EQ(readLines(saveFilePath(2)).size(), 24578u);
    EXPECT_EQ(readText(saveSlotListPath), listBefore);
}

// A link to a file outside data/saves is planted at the first temporary name for this process. The
// save must not write through it, must put a regular file at save4.txt, and must leave the link in
// place.
TEST_F(SaveFolder, ALinkPlantedAsTheTemporaryFileIsNeverWrittenThrough) {
    makeTravelledCharacter();
    const fs::path outside = scratch / "outside.txt";
    writeText(outside.string(), "not a save\n");
    // Index 0 with this process's id is the first name the save would try, so the link sits
    // exactly where the first write would go.
    const std::string planted = replacementPath(saveFilePath(4), getpid(), 0);
    fs::create_symlink(outside, planted);
    scriptKeys({"4", "SPACE"});
    saveCharacter();
    EXPECT_EQ(readText(outside.string()), "not a save\n");
    // symlink_status looks at the save path itself, so a link renamed into place would show as a
    // symlink here.
    EXPECT_EQ(fs::symlink_status(saveFilePath(4)).type(), fs::file_type::regular);
    EXPECT_EQ(readLines(saveFilePath(4)).size(), 24578u);
    // Not the save's to remove: it took the next name.
    EXPECT_TRUE(fs::is_symlink(planted));
}

// Three damaged files (one line short, the name only, empty) and three slots with no file (1, and
// -1 and 10 outside 0 to 9). Each load must return false, print its message, and leave the
// Snapshot unchanged.
TEST_F(SaveFolder, MissingOrShortFilesAreRefusedAndChangeNothing) {
    makeTravelledCharacter();
    fillSaveBuffer();
    const std::string full = saveFileText();
    // One line short of a whole save, and a file that ends after the name.
    writeText(saveFilePath(8), full.substr(0, full.rfind('\n', full.size() - 2) + 1));
    // The short file is made by cutting at the newline before the last one: rfind from size − 2
    // skips the final '\n' and finds the one that ends the second-to-last line.
    writeText(saveFilePath(9), "Wendelin\n");
    writeText(saveFilePath(0), "");
    player.name = "Current";
    player.tavernStanding[0] = 4;
    // 77 is put at position 1100, which has no field, so a load that copied the file into
    // saveBuffer before refusing it would change the Snapshot.
    saveBuffer[1100] = 77;
    const Snapshot before = Snapshot::take();

    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {8, "Error: save file is damaged\n"}, {9, "Error: save file is damaged\n"},
        {0, "Error: save file is damaged\n"}, {1, "No save game in this slot\n"},
        {-1, "No save game in this slot\n"},  {10, "No save game in this slot\n"}};
    // Each case clears the message capture first, so a message from an earlier slot cannot pass
    // for this one's.
    for (const auto& [slot, message] : cases) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(loadCharacter(slot)) << slot;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), message) << slot;
        EXPECT_TRUE(Snapshot::take() == before) << slot;
    }

    // A whole file with an unended last line, or with extra lines, loads.
    writeText(saveFilePath(8), full.substr(0, full.size() - 1));
    // A whole save missing only its final newline loads, and so does one with extra lines after
    // 24578; only a missing line is refused.
    EXPECT_TRUE(loadCharacter(8));
    writeText(saveFilePath(8), full + "1\n2\n");
    EXPECT_TRUE(loadCharacter(8));
    EXPECT_EQ(player.name, "Wendelin");
}

// Fields not in the file are changed after the save. A load must give the standing, the doors and
// the known spell rows a new character's values, while floorObjectTaken and cryptStoryTold keep
// their values from this run.
TEST_F(SaveFolder, LoadStartsFromANewCharacterRecord) {
    makeTravelledCharacter();
    scriptKeys({"3"});
    saveCharacter();
    // Each change here is to a field with no position in the file, so after the load it can only
    // hold what the load starts from.
    player.tavernStanding[5] = 0;
    player.clothingShopStanding[14] = 4;
    player.openedDoorCount = 6;
    player.openedDoors[5] = {1, 2, 3, 4};
    player.floorObjectTaken[2] = true;
    player.cryptStoryTold = true;
    knownSpells[20] = {9, 50};
    // knownSpells[20] comes back as noSpell because only the saved count of rows, here 2, is read
    // back and later rows are reset.
    ASSERT_TRUE(loadCharacter(3));
    EXPECT_EQ(player.tavernStanding[5], 2);
    EXPECT_EQ(player.clothingShopStanding[14], 2);
    EXPECT_EQ(player.openedDoorCount, 0);
    EXPECT_EQ(player.openedDoors[5].side, 0);
    // A find taken and a story heard earlier in the run are not given again
    // by loading.
    EXPECT_TRUE(player.floorObjectTaken[2]);
    EXPECT_TRUE(player.cryptStoryTold);
    EXPECT_EQ(knownSpells[20].spellIndex, noSpell);
}

// Each case edits one or more lines of a valid save and checks the loaded value. Worked examples:
// count 500 becomes 100, the number of object rows; a clock of 75:99, day 0, month 13 becomes
// 59:23, day 1, month 12; gold "99999999999999" becomes INT_MAX; alignment 300 becomes 255; an
// offset of 7.5 becomes 2.0.
TEST_F(SaveFolder, HandEditedValuesLoadAsNoneOrClamped) {
    makeTravelledCharacter();
    // The object count is set to 4 before the buffer is filled, and every edit below starts from
    // that value.
    player.objectCount = 4;
    fillSaveBuffer();
    const std::string base = saveFileText();
    const int weaponRow = player.primaryWeapon;
    const std::string outOfRangeName(30, 'n');

    const struct {
        std::vector<std::pair<int, std::string>> edits; // (line, text)
        std::function<bool()> holds;
        const char* what;
    } cases[] = {
        {{{lineOf(25), "500"}}, [] { return player.objectCount == 100; }, "object count"},
        {{{lineOf(25), "-4"}}, [] { return player.objectCount == 0; }, "negative count"},
        {{{lineOf(27), "-1"}}, [] { return player.primaryWeapon == noObjectRow; }, "weapon -1"},
        {{{lineOf(27), "100000"}}, [] { return player.primaryWeapon == noObjectRow; }, "huge row"},
        {{{lineOf(27), "0"}}, [] { return player.primaryWeapon == noObjectRow; }, "robe in hand"},
        {{{lineOf(184), "3"}}, [] { return player.clothing[0] == noObjectRow; }, "row not in use"},
        {{{lineOf(4), "9"}}, [] { return player.mapNumber == 0; }, "map number"},
        {{{lineOf(3), "-2"}}, [] { return player.scenario == Scenario::city; }, "scenario"},
        {{{lineOf(7), "1000"}, {lineOf(9), "-8"}},
         [] { return player.x == 63 && player.y == 0; },
         "position"},
        {{{lineOf(5), "0"}}, [] { return player.mapWidth == 64; }, "map width"},
        {{{lineOf(11), "0"}}, [] { return player.facing == Facing::north; }, "facing"},
        {{{lineOf(34), "75"}, {lineOf(35), "99"}, {lineOf(36), "0"}, {lineOf(37), "13"}},
         [] {
             return player.minute == 59 && player.hour == 23 && player.day == 1 &&
                    player.month == 12;
         },
         "clock"},
        {{{lineOf(74), "28"}}, [] { return player.textureSet == 0; }, "texture set"},
        {{{lineOf(26), "9"}}, [] { return player.infoPage == 1; }, "info page"},
        {{{lineOf(80), "1"}, {lineOf(81), "32"}},
         [] { return !player.fixedEncounter && player.fixedEncounterSquare == 0; },
         "square"},
        {{{lineOf(158), "99"}}, [] { return player.knownSpellCount == 2; }, "spell count"},
        {{{lineOf(159), "50"}}, [] { return player.activeSpellIndex == 0; }, "active index"},
        {{{lineOf(232), "40"}},
         [] {
             // A first spell row with the invalid index 40 is dropped and the next row moves up,
             // so the count goes from 2 to 1 and row 0 then holds spell 34.
             return player.knownSpellCount == 1 && knownSpells[0].spellIndex == 34 &&
                    knownSpells[1].spellIndex == noSpell;
         },
         "spell"},
        {{{lineOf(1633), "35"}}, [] { return activeSpells[12].active == 0; }, "active spell"},
        {{{lineOf(59), "-5"}}, [] { return player.goldCoins == 0; }, "negative gold"},
        {{{lineOf(59), "99999999999999"}}, [] { return player.goldCoins == INT_MAX; }, "huge"},
        {{{lineOf(59), "abc"}}, [] { return player.goldCoins == 0; }, "letters"},
        {{{lineOf(59), " +42xyz"}}, [] { return player.goldCoins == 42; }, "trailing text"},
        {{{lineOf(59), "17\r"}}, [] { return player.goldCoins == 17; }, "carriage return"},
        {{{lineOf(46), "-3"}}, [] { return player.hitPoints == -3; }, "negative hit points"},
        {{{lineOf(145), "300"}}, [] { return player.alignment == 255; }, "alignment"},
        {{{lineOf(1200), "23"}}, [] { return smithStock[0][0] == 0; }, "smith ware"},
        {{{lineOf(1250), "-1"}}, [] { return tavernFoodMenus[0][0] == 0; }, "dish"},
        {{{lineOf(1350), "12"}}, [] { return tavernDrinkMenus[0][0] == 0; }, "drink"},
        {{{lineOf(1450), "5"}}, [] { return clothingShopStock[0][0] == 13; }, "garment"},
        {{{lineOf(4097), "5"}}, [] { return automapSeen[0] == 1; }, "seen flag"},
        {{{1, "\tBo\x01"
              "b"}},
         [] { return player.name == "Bob"; },
         "control characters"},
        {{{2, "abc"}}, [] { return player.cellOffset == 0.0f; }, "offset letters"},
        {{{2, "nan"}}, [] { return player.cellOffset == 1.0f; }, "offset nan"},
        {{{2, "7.5"}}, [] { return player.cellOffset == 2.0f; }, "offset beyond the cell"},
    };
    // Every case loads from the same base text with only its own edits, so no case depends on the
    // one before it.
    for (const auto& c : cases) {
        writeText(saveFilePath(4), editedSave(base, c.edits));
        ASSERT_TRUE(loadCharacter(4)) << c.what;
        EXPECT_TRUE(c.holds()) << c.what;
    }

    // Object rows: an unknown type or a kind beyond its table is gone, and
    // the slot that held it is empty.
    const int rowLine = lineOf(400 + 7 * weaponRow);
    // rowLine is the line of the weapon row's first value, extra. +1 is the table, +3 the place
    // and +4 the type, following the order the layout test shows. A type of 999, a table of 500 or
    // −3, or a place of 4 each makes the row gone and clears the weapon that pointed at it.
    for (const auto& edit : std::vector<std::pair<int, std::string>>{
             {rowLine + 4, "999"}, {rowLine + 1, "500"}, {rowLine + 1, "-3"}, {rowLine + 3, "4"}}) {
        writeText(saveFilePath(4), editedSave(base, {edit}));
        ASSERT_TRUE(loadCharacter(4));
        // The row is marked gone rather than kept, and the primary weapon that pointed at it
        // becomes noObjectRow.
        EXPECT_EQ(objectBuffer[weaponRow].location, ObjectLocation::gone) << edit.second;
        EXPECT_EQ(player.primaryWeapon, noObjectRow) << edit.second;
    }

    // A long name is cut to the 24 characters a name may have.
    writeText(saveFilePath(4), editedSave(base, {{1, outOfRangeName}}));
    // The 30-character name loads cut to its first 24 characters.
    ASSERT_TRUE(loadCharacter(4));
    EXPECT_EQ(player.name, std::string(24, 'n'));
}
