// The save loader against hostile files: values at and past the ends of the
// int, the counts the game later steps, odd lines, and files that are no
// save at all. What a load settles survives the next save and load.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "game/save_file.h"
#include "guilds/guild_rules.h"
#include "guilds/guild_tables.h"
#include "items/spell_casting.h"
#include "shell/value_reading.h"
#include "world/clock.h"
#include "world/player_record.h"

namespace {

constexpr std::int32_t billion = 1000000000;

// The lines of a save of the fresh record, with line `position + 3` (the
// block's position) replaced.
std::vector<std::string> saveLines() {
    fillSaveBuffer();
    std::vector<std::string> lines;
    const std::string text = saveFileText();
    std::size_t start = 0;
    for (std::size_t feed; (feed = text.find('\n', start)) != std::string::npos; start = feed + 1) {
        lines.push_back(text.substr(start, feed - start));
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines, const char* ending = "\n") {
    std::string text;
    for (const std::string& line : lines) {
        text += line + ending;
    }
    return text;
}

void load(const std::string& text) {
    SaveFileContents contents;
    ASSERT_TRUE(readSaveFile(std::string_view(text), contents));
    applySaveFile(contents);
}

struct BoundCase {
    const char* what;
    int position;
    const char* text;
    std::int32_t* field;
    std::int32_t want;
};

const BoundCase boundCases[] = {
    // Needs, hit points and statistics: kept up to a billion either way.
    {"hunger at the top", 83, "2147483647", &player.hunger, billion},
    {"hunger a long game reaches", 83, "175320", &player.hunger, 175320},
    {"thirst beyond every int", 82, "99999999999999999999999", &player.thirst, billion},
    {"food tally at the bottom", 84, "-2147483648", &player.foodTally, -billion},
    {"intoxication at the top", 85, "2147483647", &player.intoxication, billion},
    {"hit points at the bottom", 46, "-2147483648", &player.hitPoints, -billion},
    {"hit points just below 0", 46, "-3", &player.hitPoints, -3},
    {"most hit points at the top", 45, "2147483647", &player.maxHitPoints, billion},
    {"stamina at the top", 39, "2147483647", &player.stamina, billion},
    {"strength at the bottom", 41, "-2147483648", &player.strength, -billion},
    {"stealth at the top", 53, "2147483647", &player.stealth, billion},
    {"charm count at the top", 49, "2147483647", &player.charmSuccesses, billion},
    {"hit count a billion", 51, "1000000000", &player.hitSuccesses, billion},
    {"treasure finding at the top", 209, "2147483647", &player.treasureFinding, billion},
    {"noticeability at the bottom", 229, "-2147483648", &player.noticeability, -billion},
    {"protection at the top", 231, "2147483647", &player.protectionPlus2, billion},
    {"last invulnerability at the top", 228, "2147483647", &player.invulnerabilities[8], billion},
    // Coins and balances: the game saturates them at the top itself.
    {"gold at the top", 59, "2147483647", &player.goldCoins, INT32_MAX},
    {"negative copper", 60, "-1", &player.copperCoins, 0},
    {"balance at the top", 175, "2147483647", &player.accountBalance[0], INT32_MAX},
    {"locker below 0", 157, "-2147483648", &player.guildLocker[11], 0},
    // The clock: its fields in their ranges, the year as far as it counts.
    {"minute at the top", 34, "2147483647", &player.minute, 59},
    {"hour at the bottom", 35, "-2147483648", &player.hour, 0},
    {"day at the top", 36, "2147483647", &player.day, 31},
    {"month at the bottom", 37, "-2147483648", &player.month, 1},
    {"year at the top", 38, "2147483647", &player.year, INT32_MAX},
    {"year below 0", 38, "-5", &player.year, 0},
    // Experience and level: the award and the level saturate.
    {"experience at the top", 47, "2147483647", &player.experience, INT32_MAX},
    {"level at the top", 48, "2147483647", &player.level, INT32_MAX},
    // What a lair keeps for want of room: a quest item row + 1, else nothing.
    {"goblin lair keeps the joined ring", 352, "3", &player.goblinLairKeeps, 3},
    {"troll lair keeps no such item", 353, "8", &player.trollLairKeeps, 0},
    {"goblin lair keeps below 0", 352, "-1", &player.goblinLairKeeps, 0},
};

TEST(SaveBounds, HostileValuesLoadBoundedAndSurviveTheNextSave) {
    for (const BoundCase& c : boundCases) {
        player = PlayerRecord{};
        std::vector<std::string> lines = saveLines();
        lines.at(c.position + 2) = c.text;
        load(joined(lines));
        EXPECT_EQ(*c.field, c.want) << c.what;

        fillSaveBuffer();
        load(saveFileText());
        EXPECT_EQ(*c.field, c.want) << c.what << ", saved and loaded again";
    }
}

// The cases of the issue: every value at its limit, then a minute at the end
// of the year's last hour, with rabies and every poison.
TEST(SaveBounds, ValuesAtTheirLimitsLetTheClockRun) {
    std::vector<std::string> lines = saveLines();
    const std::pair<int, const char*> edits[] = {
        {34, "59"},         {35, "23"},         {36, "31"},          {37, "12"},
        {38, "2147483647"}, {82, "2147483647"}, {83, "2147483647"},  {46, "-2147483648"},
        {211, "15"},        {215, "1"},         {216, "1"},          {217, "1"},
        {218, "1"},         {85, "2147483647"}, {230, "-2147483648"}};
    for (const auto& [position, text] : edits) {
        lines.at(position + 2) = text;
    }
    load(joined(lines));
    advanceMinute();
    EXPECT_EQ(player.year, INT32_MAX);
    EXPECT_EQ(player.day, 1);
    EXPECT_EQ(player.month, 1);
    EXPECT_EQ(player.hunger, billion + 2);
    EXPECT_EQ(player.thirst, billion + 2);
    EXPECT_EQ(player.hitPoints, -billion - 29);
    EXPECT_EQ(player.intoxication, billion - 1);
    EXPECT_EQ(player.protectionPlus1, -billion);
    // The next save writes what the clock made of them.
    fillSaveBuffer();
    EXPECT_EQ(saveBuffer[83], billion + 2);
    EXPECT_EQ(saveBuffer[38], INT32_MAX);
    EXPECT_EQ(saveBuffer[46], -billion - 29);
}

// Row r of knownSpells at 232 + 2r (the index) and 233 + 2r (the skill).
void setSpellLines(std::vector<std::string>& lines, int row, const char* spell, const char* skill) {
    lines.at(2 + 232 + 2 * row) = spell;
    lines.at(2 + 233 + 2 * row) = skill;
}

// A skill practised to the int's top, and skills from a damaged file, come
// back within the bound of the other counters and still take practice.
TEST(SaveBounds, SpellSkillsLoadWithinTheCounterBound) {
    ASSERT_TRUE(addKnownSpell(player, SpellIndex::healing));
    knownSpells[0].skillPercent = INT32_MAX - 1;
    practiseKnownSpell(player, 0);
    practiseKnownSpell(player, 0);
    fillSaveBuffer();
    EXPECT_EQ(saveBuffer[233], INT32_MAX);
    load(saveFileText());
    ASSERT_EQ(player.knownSpellCount, 1);
    EXPECT_EQ(knownSpells[0].skillPercent, billion);
    EXPECT_EQ(castMenuLine(0), "Healing 1000000000%");
    practiseKnownSpell(player, 0);
    EXPECT_EQ(knownSpells[0].skillPercent, billion + 1);

    std::vector<std::string> lines = saveLines();
    lines.at(2 + 158) = "4";
    setSpellLines(lines, 0, "13", "99999999999999999999");
    setSpellLines(lines, 1, "28", "-2147483648");
    setSpellLines(lines, 2, "4", "2147483647");
    setSpellLines(lines, 3, "16", "101");
    load(joined(lines));
    ASSERT_EQ(player.knownSpellCount, 4);
    const std::int32_t want[] = {billion, -billion, billion, 101};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(knownSpells[row].skillPercent, want[row]) << row;
    }
}

// Rows that name no spell are dropped and the rest move up; the count is
// what is left. The rows past it are a new character's, and so is what the
// next save writes of them: no spell, no skill.
TEST(SaveBounds, KnownSpellsKeepEveryRowThatNamesASpell) {
    std::vector<std::string> lines = saveLines();
    lines.at(2 + 158) = "6";
    setSpellLines(lines, 0, "13", "50");
    setSpellLines(lines, 1, "999", "60");
    setSpellLines(lines, 2, "28", "70");
    setSpellLines(lines, 3, "-1", "80");
    setSpellLines(lines, 4, "4", "90");
    setSpellLines(lines, 5, "255", "5");
    setSpellLines(lines, 6, "16", "77");
    load(joined(lines));
    const KnownSpellRecord want[] = {{13, 50}, {28, 70}, {4, 90}};
    ASSERT_EQ(player.knownSpellCount, 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(knownSpells[row].spellIndex, want[row].spellIndex) << row;
        EXPECT_EQ(knownSpells[row].skillPercent, want[row].skillPercent) << row;
    }
    for (int row = 3; row < knownSpellRows; ++row) {
        EXPECT_EQ(knownSpells[row].spellIndex, noSpell) << row;
        EXPECT_EQ(knownSpells[row].skillPercent, 0) << row;
    }
    EXPECT_EQ(castableRows().size(), 3u);
    fillSaveBuffer();
    for (int row = 3; row < savedKnownSpellRows; ++row) {
        EXPECT_EQ(saveBuffer[232 + 2 * row], noSpell) << row;
        EXPECT_EQ(saveBuffer[233 + 2 * row], 0) << row;
    }

    // A count past the rows a save keeps (as an older game could write)
    // comes back as the rows the file holds.
    for (int row = 0; row < knownSpellRows; ++row) {
        knownSpells[row] = {row % spellCount, 40 + row};
    }
    player.knownSpellCount = 36;
    fillSaveBuffer();
    load(saveFileText());
    ASSERT_EQ(player.knownSpellCount, savedKnownSpellRows);
    EXPECT_EQ(knownSpells[savedKnownSpellRows - 1].skillPercent, 40 + savedKnownSpellRows - 1);
    EXPECT_EQ(castableRows().size(), std::size_t{savedKnownSpellRows});
}

// The hand-written scan reads a line exactly as strtoll does, saturated to
// the int: random lines of blanks, signs, digits and other bytes, read
// whole through a save file.
TEST(SaveBounds, LinesReadAsTheCLibraryReadsThem) {
    const char alphabet[] = " \t\r\v\f+-0123456789x\0";
    std::mt19937 random(17);
    std::vector<std::string> lines = {"Name", "1"};
    for (int i = 0; i < saveBufferSize; ++i) {
        std::string line;
        const int length = static_cast<int>(random() % 26);
        for (int k = 0; k < length; ++k) {
            // Digits half of the time, so that long numbers come up.
            line += random() % 2 == 0 ? static_cast<char>('0' + random() % 10)
                                      : alphabet[random() % (sizeof alphabet)];
        }
        lines.push_back(line);
    }
    // The edges by hand.
    const char* const edges[] = {"",
                                 "-",
                                 "+",
                                 "+-5",
                                 "- 5",
                                 "  -2147483648",
                                 "-2147483649",
                                 "2147483647",
                                 "2147483648",
                                 "\t+0042abc",
                                 "\r\r7",
                                 "7\r",
                                 "000000000000000000000000012",
                                 "-99999999999999999999999999"};
    for (std::size_t i = 0; i < std::size(edges); ++i) {
        lines[2 + i] = edges[i];
    }

    const std::string text = joined(lines);
    SaveFileContents contents;
    ASSERT_TRUE(readSaveFile(std::string_view(text), contents));
    ASSERT_EQ(contents.values.size(), static_cast<std::size_t>(saveBufferSize));
    for (int i = 0; i < saveBufferSize; ++i) {
        std::string line = lines[2 + i];
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const long long reference =
            std::clamp<long long>(std::strtoll(line.c_str(), nullptr, 10), INT32_MIN, INT32_MAX);
        ASSERT_EQ(contents.values[i], reference) << "line " << i + 3;
        EXPECT_EQ(readWholeNumber(line), reference) << "line " << i + 3;
    }
}

TEST(SaveBounds, LinesEndAsAStreamWouldEndThem) {
    std::vector<std::string> lines = saveLines();
    lines[0] = "Wendelin";
    lines[2 + 59] = "12";
    const std::string whole = joined(lines);
    struct Case {
        const char* what;
        std::string text;
        bool loads;
    };
    const Case cases[] = {
        {"line feeds", whole, true},
        {"carriage returns before them", joined(lines, "\r\n"), true},
        {"no line feed after the last line", whole.substr(0, whole.size() - 1), true},
        {"extra lines", whole + "5\n6\n", true},
        {"one line short", whole.substr(0, whole.rfind('\n', whole.size() - 2) + 1), false},
        {"only the name", "Wendelin\n", false},
        {"nothing", "", false},
    };
    for (const Case& c : cases) {
        player = PlayerRecord{};
        SaveFileContents contents;
        ASSERT_EQ(readSaveFile(std::string_view(c.text), contents), c.loads) << c.what;
        if (c.loads) {
            EXPECT_EQ(contents.name, "Wendelin") << c.what;
            EXPECT_EQ(contents.values[59], 12) << c.what;
        }
    }
}

std::string scratchPath(const std::string& name) {
    return testing::TempDir() + "qvz_save_bounds_" + std::to_string(getpid()) + "_" + name;
}

// Files that are no save, or far larger than one: a regular file is read up
// to the limit only, anything else not at all.
TEST(SaveBounds, FilesAreReadAsFarAsASaveReaches) {
    std::vector<std::string> lines = saveLines();
    lines[2 + 59] = "12";
    const std::string save = joined(lines);

    // The last line starts below the limit and ends past it: cut there, it is
    // not read, so the file is one line short.
    std::vector<std::string> padded = lines;
    const std::size_t padding = saveFileByteLimit - 3 - save.size() + padded.back().size() + 1;
    padded[2 + 100] = std::string(padding, ' ') + padded[2 + 100];
    padded.back() = "12345";
    ASSERT_EQ(joined(padded).size(), saveFileByteLimit + 3);

    const std::string fifo = scratchPath("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = scratchPath("folder");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    const std::string sparse = scratchPath("sparse");
    std::ofstream(sparse).close();
    ASSERT_EQ(truncate(sparse.c_str(), std::int64_t{1} << 30), 0);

    struct Case {
        const char* what;
        std::string path;
        std::string text; // written to path when not empty
        SaveFileRead want;
    };
    const Case cases[] = {
        {"a save", scratchPath("save"), save, SaveFileRead::read},
        {"a save and 3 MB after it", scratchPath("long"), save + std::string(3 << 20, '7'),
         SaveFileRead::read},
        {"its last line cut at the limit", scratchPath("padded"), joined(padded),
         SaveFileRead::damaged},
        {"a gigabyte of zero bytes", sparse, "", SaveFileRead::damaged},
        {"a FIFO", fifo, "", SaveFileRead::missing},
        {"/dev/zero", "/dev/zero", "", SaveFileRead::missing},
        {"a folder", folder, "", SaveFileRead::missing},
        {"no file", scratchPath("none"), "", SaveFileRead::missing},
    };
    for (const Case& c : cases) {
        if (!c.text.empty()) {
            std::ofstream(c.path, std::ios::binary) << c.text;
        }
        SaveFileContents contents;
        EXPECT_EQ(readSaveFileAt(c.path, contents), c.want) << c.what;
        if (c.want == SaveFileRead::read) {
            EXPECT_EQ(contents.values[59], 12) << c.what;
        }
        if (!c.text.empty()) {
            std::remove(c.path.c_str());
        }
    }
    std::remove(fifo.c_str());
    std::remove(sparse.c_str());
    rmdir(folder.c_str());
}

} // namespace
