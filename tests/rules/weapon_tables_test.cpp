/*
 * Tests the weapon table loader on a three-record fixture and on the generated game file.
 * parseWeaponFile fills the global weaponTable row by row from text and returns how many whole
 * records it read. loadWeaponTableFrom reads a path, writes one report on standard error and
 * returns false when the file is unreadable or too short. Because weaponTable is global, tests put
 * marker values such as "kept" in rows before parsing to see which rows a parse touched. The dice
 * tests cover the byte that packs a dice count and a side count.
 */
#include "items/weapon_tables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "items/object_buffer.h"
#include "support/rules/source_folder.h"
#include "trade/trade.h"

namespace {

// Built from the source folder, so the fixture is found whatever the working folder is.
const std::string threeWeapons = sourceFolder() + "/tests/fixtures/weapons/three_weapons.txt";
// The exact text, line feed included, that every failed load must write.
const std::string loadError = "Error: Weapons file could not be loaded\n";

std::string fixtureText() {
    std::ifstream in(threeWeapons, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string scratchPath(const char* name) {
    // The process id in the name keeps runs at the same time from sharing scratch files.
    return ::testing::TempDir() + "qvz_weapons_" + std::to_string(getpid()) + "_" + name;
}

// Loads path and gives what the loader wrote on standard error.
std::string loadReporting(const std::string& path, bool& loaded) {
    // Capture starts right before the load, so only that load's report is returned.
    testing::internal::CaptureStderr();
    loaded = loadWeaponTableFrom(path);
    return testing::internal::GetCapturedStderr();
}

void expectDice(const WeaponRecord& row, const std::vector<std::int32_t>& dice) {
    // An ASSERT in a void helper returns from the helper only; the calling test carries on.
    ASSERT_EQ(dice.size(), static_cast<std::size_t>(weaponDamageTypes));
    for (int i = 0; i < weaponDamageTypes; ++i) {
        EXPECT_EQ(row.damageDice[i], dice[i]) << "damage type " << i;
    }
}

TEST(WeaponFile, ReadsEveryFieldOfARecordByPosition) {
    ASSERT_EQ(parseWeaponFile(fixtureText()), 3);
    const WeaponRecord& row = weaponTable[0];
    EXPECT_EQ(row.spareTextA, "pa");
    EXPECT_EQ(row.name, "a Test Blade");
    EXPECT_EQ(row.spareTextB, "sb");
    EXPECT_EQ(row.spareTextC, "sc");
    EXPECT_EQ(row.category, 3);
    EXPECT_EQ(row.spareValueI, 19);
    EXPECT_EQ(row.verbBits, 7);
    EXPECT_EQ(row.spareValueA, 13);
    EXPECT_EQ(row.spareValueB, 14);
    EXPECT_EQ(row.weaponClass, 1);
    // Eleven bytes, one per damage type; weaponDamageTypes must be 11 for expectDice to accept
    // them.
    expectDice(row, {0x2F, 0x24, 0, 1, 0xFF, 0x10, 3, 4, 5, 6, 0xA0});
    EXPECT_EQ(row.spareValueC, 22);
    EXPECT_EQ(row.spareValueD, 0); // the file has no line for it
    EXPECT_EQ(row.spareValueE, 23);
    EXPECT_EQ(row.spareValueF, 24);
    EXPECT_EQ(row.spareValueG, -25);
    EXPECT_EQ(row.spareValueH, 26);
    // The third record follows the second, whose header and separator hold
    // "=" and are still skipped; the file may end without a last separator.
    EXPECT_EQ(weaponTable[2].name, "a Third Thing");
    EXPECT_EQ(weaponTable[2].category, 255);
    EXPECT_EQ(weaponTable[2].weaponClass, 2);
    EXPECT_EQ(weaponTable[2].damageDice[10], 0x13);
}

TEST(WeaponFile, OddValueLinesReadAsEmptyOrZero) {
    // Stale values are set before the parse, so the checks show that odd lines overwrite fields
    // with empty text or zero rather than leaving them.
    weaponTable[1].spareTextA = "old";
    weaponTable[1].verbBits = 5;
    ASSERT_EQ(parseWeaponFile(fixtureText()), 3);
    const WeaponRecord& row = weaponTable[1];
    EXPECT_EQ(row.spareTextA, "");                         // no "="
    EXPECT_EQ(row.name, "two  words, and more  ");         // inner and trailing spaces kept
    EXPECT_EQ(row.spareTextB, "");                         // ends at "="
    EXPECT_EQ(row.spareTextC, "");                         // "=x": nothing two after "="
    EXPECT_EQ(row.category, 0);                            // starts with a letter
    EXPECT_EQ(row.spareValueI, 0);                         // ends at "="
    EXPECT_EQ(row.verbBits, 0);                            // no "="
    EXPECT_EQ(row.spareValueA, 7);                         // leading digits
    EXPECT_EQ(row.spareValueB, 8);                         // a plus sign
    // An oversized number stops at the largest int instead of wrapping.
    EXPECT_EQ(row.weaponClass, 2147483647);                // held to the int range
    expectDice(row, {0, 0, 0, 1, 0xFF, 0, 0, 0, 0, 0, 0}); // "1FF" keeps its byte
    EXPECT_EQ(row.spareValueC, 0);                         // a lone sign
    EXPECT_EQ(row.spareValueE, 0);                         // "a = b"
    EXPECT_EQ(row.spareValueF, 1);                         // "1=2"
}

TEST(WeaponFile, CarriageReturnsBelongToTheLineEnd) {
    std::string text;
    for (const char c : fixtureText()) {
        // Every line feed becomes CR LF; names and last values must still come back without a
        // trailing carriage return.
        text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    ASSERT_EQ(parseWeaponFile(text), 3);
    EXPECT_EQ(weaponTable[0].name, "a Test Blade");
    EXPECT_EQ(weaponTable[0].damageDice[0], 0x2F);
    EXPECT_EQ(weaponTable[0].spareValueH, 26);
    EXPECT_EQ(weaponTable[1].name, "two  words, and more  ");
}

TEST(WeaponFile, AShortFileLoadsItsWholeRecordsAndReports) {
    // Row 3 lies past the fixture's three records, so it must keep its marker after a short load.
    weaponTable[3].name = "kept";
    bool loaded = true;
    // The fixture is shorter than a full table, so loading it fails and reports even though its
    // three records were read.
    EXPECT_EQ(loadReporting(threeWeapons, loaded), loadError);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(weaponTable[0].name, "a Test Blade");
    EXPECT_EQ(weaponTable[2].name, "a Third Thing");
    EXPECT_EQ(weaponTable[3].name, "kept");

    // A record cut anywhere changes nothing; a last line without its line
    // feed still counts, and so does a last record without its separator.
    const std::string text = fixtureText();
    // firstLines(n) is the text through the n-th line feed. By the cases, 27 lines finish the
    // first record, and the 55th line finishes the second with or without its line feed.
    const auto firstLines = [&text](int count) {
        std::size_t end = 0;
        for (int line = 0; line < count; ++line) {
            end = text.find('\n', end) + 1;
        }
        return text.substr(0, end);
    };
    const struct {
        std::string text;
        int whole;
    } cuts[] = {
        {"", 0},
        {firstLines(1), 0},
        {firstLines(26), 0},
        {firstLines(27), 1},
        {firstLines(29), 1},
        {firstLines(54), 1},
        {firstLines(54) + "ValueH= 0", 2},
        {firstLines(55), 2},
    };
    for (const auto& cut : cuts) {
        // Every row gets the marker again, so each cut is judged on its own.
        for (WeaponRecord& row : weaponTable) {
            row.name = "kept";
        }
        EXPECT_EQ(parseWeaponFile(cut.text), cut.whole) << cut.text.size();
        // The row after the last whole one keeps its marker: a record that is cut off writes
        // nothing.
        EXPECT_EQ(weaponTable[cut.whole].name, "kept") << cut.text.size();
    }
}

TEST(WeaponFile, AFileThatCannotBeReadReportsAndChangesNothing) {
    const std::string folder = scratchPath("folder");
    // A folder, /dev/zero with its endless zero bytes, and an empty file all exist but hold no
    // records; the "missing" path does not exist at all.
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    const std::string empty = scratchPath("empty");
    // Creates the empty file; the unnamed stream closes at the end of the statement.
    std::ofstream{empty};
    for (const std::string& path :
         {scratchPath("missing"), folder, std::string("/dev/zero"), empty}) {
        weaponTable[0].name = "kept";
        bool loaded = true;
        EXPECT_EQ(loadReporting(path, loaded), loadError) << path;
        EXPECT_FALSE(loaded);
        EXPECT_EQ(weaponTable[0].name, "kept") << path;
    }
    // Removed only after all four loads have run.
    rmdir(folder.c_str());
    std::remove(empty.c_str());
}

TEST(DiceByte, RollsItsCountOfItsSidesAndNothingWithoutDice) {
    // 0x2F packs 2 dice in its high four bits and 15 sides in its low four, as these two checks
    // show.
    EXPECT_EQ(diceCount(0x2F), 2);
    EXPECT_EQ(diceSides(0x2F), 15);
    testing::internal::CaptureStdout();
    // No dice, and a count with no sides (which would divide by zero).
    for (const std::int32_t byte : {0x00, 0x0F, 0xF0, 0x20}) {
        // Each byte gives 0 and prints nothing: 0x00 and 0x0F hold no dice, while 0xF0 and 0x20
        // hold dice but no sides.
        EXPECT_EQ(rollDiceByte(byte), 0) << byte;
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), ""); // no dice error line
    // 0x24 is two four-sided dice, so every sum lies from 2 to 8; 200 rolls make an out-of-range
    // sum likely to show.
    for (int roll = 0; roll < 200; ++roll) {
        const std::int32_t sum = rollDiceByte(0x24);
        EXPECT_GE(sum, 2);
        EXPECT_LE(sum, 8);
    }
}

TEST(WeaponObjects, AreNamedByTheirWeaponRow) {
    weaponTable[67].name = "a Sword";
    const std::int32_t sword = addWeaponOnFloor(67);
    // weaponTableSize is one past the last row, so this object's name has no row to come from.
    const std::int32_t stray = addWeaponOnFloor(weaponTableSize);
    EXPECT_EQ(getObjectName(sword), "a Sword");
    EXPECT_EQ(getObjectName(stray), "ERROR");
}

// The data check: the generated file loads whole, with the rows the game
// names by number and the smiths' wares where their lists point.
TEST(GeneratedWeapons, LoadWholeWithTheirNamedRows) {
    // The real load must stay silent: any report means the generated file is short or unreadable.
    testing::internal::CaptureStderr();
    loadWeaponTable();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    for (int row = 0; row < weaponTableSize; ++row) {
        EXPECT_FALSE(weaponTable[row].name.empty()) << row;
        bool anyDice = false;
        for (const std::int32_t byte : weaponTable[row].damageDice) {
            EXPECT_TRUE(byte >= 0 && byte <= 0xFF) << row;
            // A byte that holds dice but has zero sides rolls nothing, so no row may carry one.
            EXPECT_FALSE(holdsDice(byte) && diceSides(byte) == 0) << row;
            anyDice = anyDice || holdsDice(byte);
        }
        EXPECT_TRUE(anyDice) << "weapon " << row << " does no damage";
    }
    EXPECT_EQ(weaponTable[bareHandsWeapon].name, "Bare Hands");
    EXPECT_EQ(weaponTable[litTorchWeapon].name, "a Lit Torch");
    EXPECT_EQ(weaponTable[katanaWeapon].name, "a Katana");
    EXPECT_EQ(weaponTable[marbleSwordWeapon].name, "a Marble Sword");
    int weaponWares = 0;
    for (const SmithWareRecord& ware : smithWareTable) {
        // Only wares with object type 178 and an itemRef above 10 count here; each must name the
        // row it points to.
        if (ware.objectType == 178 && ware.itemRef > 10) {
            ASSERT_LT(ware.itemRef, weaponTableSize);
            EXPECT_EQ(weaponTable[ware.itemRef].name, ware.name);
            ++weaponWares;
        }
    }
    // The generated data holds 14 such wares.
    EXPECT_EQ(weaponWares, 14);
}

} // namespace
