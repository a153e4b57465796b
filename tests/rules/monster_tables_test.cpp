// The monster file and table: a small hand-built image for every field and
// every guard, then the generated file's kinds and roles.
#include "encounters/monster_tables.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "encounters/encounter_hooks.h"

namespace {

using Image = std::vector<std::uint8_t>;

void put(Image& image, std::size_t at, const std::string& text) {
    std::memcpy(image.data() + at, text.data(), text.size());
}

// A weapon block at w whose stats block follows its name: stats bytes i are
// base + i, so every field shows where it came from.
void putWeapon(Image& image, std::size_t w, std::uint8_t category, const std::string& name,
               std::uint8_t base) {
    const std::size_t end = 6 + name.size() + 1 + 19;
    image[w] = category;
    image[w + 1] = static_cast<std::uint8_t>(end);
    image[w + 3] = 0x33;
    image[w + 4] = 0x44;
    put(image, w + 6, name);
    for (std::size_t i = 0; i < 19; ++i) {
        image[w + end - 19 + i] = static_cast<std::uint8_t>(base + i);
    }
}

// Kind 0 at 0 with every field set, three weapons and a plural; kind 1 at
// 582 with its texts and first weapon at the fixed places its block does
// not name; kind 8 with hit points its row must drop.
Image twoKindImage() {
    Image image(monsterFileSize, 0);
    image[0] = 2;
    image[1] = 100;
    image[5] = 150;
    image[7] = 190;
    image[9] = 230;
    image[12] = 200;
    image[29] = 9;
    image[35] = 77;
    for (int i = 0; i < 7; ++i) {
        image[36 + i] = static_cast<std::uint8_t>(10 + i);
    }
    for (int i = 0; i < 12; ++i) {
        image[43 + i] = static_cast<std::uint8_t>(1 + i);
    }
    for (int i = 0; i < 11; ++i) {
        image[55 + i] = static_cast<std::uint8_t>(0x21 + i);
    }
    put(image, 66, "crumbles\xA5to\r dust\n.\xAE");
    put(image, 100, std::string("Grue\0Grues", 10));
    putWeapon(image, 150, 255, "Claw", 100);
    putWeapon(image, 190, 3, "Axe", 120);
    putWeapon(image, 230, 255, "Bite", 140);

    const std::size_t b = 582;
    image[b] = 2;
    image[b + 1] = 5; // not used: kind 1 reads its name at 682
    image[b + 5] = 9; // nor this: its first weapon is at 815
    image[b + 7] = 233;
    image[b + 9] = 233;
    image[b + 35] = 99;
    put(image, b + 66, "runs off.\xAE");
    put(image, 682, "Bandit");
    put(image, 719, "Bandits");
    putWeapon(image, 815, 3, "Club", 60);

    image[4327 + 35] = 40; // kind 8
    return image;
}

class MonsterTable : public ::testing::Test {
  protected:
    std::string path = ::testing::TempDir() + "qvz_monsters_" + std::to_string(getpid());

    void TearDown() override { std::remove(path.c_str()); }

    void write(const Image& image, std::size_t size) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), static_cast<long>(size));
    }
    // Loads and builds; what the loader printed on standard error.
    std::string start() {
        monsterFilePath = path;
        ::testing::internal::CaptureStderr();
        loadMonsterFile();
        initMonsterOffsets();
        buildMonsterTable();
        return ::testing::internal::GetCapturedStderr();
    }
    // The line a file of size bytes, short of the image, gives.
    std::string shortFileLine(std::size_t size) const {
        return "Error: " + path + " holds " + std::to_string(size) +
               " of its 45056 bytes; the rest reads as 255\n";
    }
    std::string build() {
        ::testing::internal::CaptureStderr();
        buildMonsterTable();
        return ::testing::internal::GetCapturedStderr();
    }
};

TEST_F(MonsterTable, ReadsEveryFieldOfABlock) {
    write(twoKindImage(), monsterFileSize);
    ASSERT_EQ(start(), "");
    const MonsterRecord& m = monsterTable[0];
    EXPECT_EQ(m.name, "Grue");
    EXPECT_EQ(m.pluralName, "Grues");
    EXPECT_EQ(m.slainText, "crumbles@to dust\n.");
    EXPECT_EQ(m.alignment, 200);
    EXPECT_EQ(m.hitPoints, 77);
    EXPECT_EQ(m.baseHitPoints, 77);
    EXPECT_EQ(m.firstAnimationStep, 117);
    EXPECT_EQ(m.lastAnimationStep, 122);
    EXPECT_EQ(std::vector<int>(
                  {m.stamina, m.charisma, m.strength, m.intelligence, m.wisdom, m.skill, m.speed}),
              std::vector<int>({10, 11, 12, 13, 14, 15, 16}));
    // Goods 1 to 7 in file order; the last five from copper back.
    EXPECT_EQ(std::vector<int>({m.lootFoodPackets, m.lootWaterFlasks, m.lootTorches,
                                m.lootTimepieces, m.lootCompasses, m.lootKeys, m.lootCrystals,
                                m.lootGems, m.lootJewels, m.lootGold, m.lootSilver, m.lootCopper}),
              std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(m.armourDice[i], 0x21 + i);
    }
    EXPECT_EQ(std::vector<int>(m.attackWeapons, m.attackWeapons + 3), std::vector<int>({0, 1, 2}));

    const WeaponRecord& claw = monsterWeaponTable[0];
    EXPECT_EQ(claw.name, "Claw");
    EXPECT_EQ(claw.category, 255);
    EXPECT_EQ(claw.spareValueF, 0x33);
    EXPECT_EQ(claw.spareValueC, 0x44);
    EXPECT_EQ(claw.spareValueG, 100);
    EXPECT_EQ(claw.spareValueH, 101);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(claw.damageDice[i], 102 + i);
    }
    EXPECT_EQ(claw.spareValueA, 113);
    EXPECT_EQ(claw.spareValueB, 114);
    EXPECT_EQ(claw.spareValueD, 115);
    EXPECT_EQ(claw.spareValueE, 116);
    EXPECT_EQ(claw.verbBits, 117);
    EXPECT_EQ(claw.spareValueI, 118);
    EXPECT_EQ(claw.weaponClass, 0);
    EXPECT_EQ(claw.spareTextA + claw.spareTextB + claw.spareTextC, "");
    EXPECT_EQ(monsterWeaponTable[1].name, "Axe");
    EXPECT_EQ(monsterWeaponTable[1].category, 3);
    EXPECT_EQ(monsterWeaponTable[2].name, "Bite");
    EXPECT_EQ(monsterWeaponTable[2].damageDice[0], 142);
}

TEST_F(MonsterTable, KindOneAndKindEightDifferFromTheirBlocks) {
    write(twoKindImage(), monsterFileSize);
    ASSERT_EQ(start(), "");
    const MonsterRecord& robber = monsterTable[1];
    EXPECT_EQ(robber.name, "Bandit");
    EXPECT_EQ(robber.pluralName, "Bandits");
    EXPECT_EQ(robber.slainText, "runs off.");
    EXPECT_EQ(robber.hitPoints, 5);
    EXPECT_EQ(robber.baseHitPoints, 5);
    // First weapon at 815; the second and third name 815 too, so one row.
    EXPECT_EQ(monsterWeaponTable[robber.attackWeapons[0]].name, "Club");
    EXPECT_EQ(monsterWeaponTable[robber.attackWeapons[0]].damageDice[0], 62);
    EXPECT_EQ(robber.attackWeapons[1], 0);
    EXPECT_EQ(monsterTable[8].hitPoints, 0);
    EXPECT_EQ(monsterTable[8].baseHitPoints, 0);
}

TEST_F(MonsterTable, WeaponRowsFollowTheDistinctOffsets) {
    struct Case {
        std::uint8_t w1, w2, w3;
        int rows;
    };
    for (const Case& c : {Case{150, 150, 150, 1}, Case{150, 190, 190, 2}, Case{150, 190, 150, 2},
                          Case{150, 190, 230, 3}}) {
        Image image = twoKindImage();
        image[5] = c.w1;
        image[7] = c.w2;
        image[9] = c.w3;
        write(image, monsterFileSize);
        start();
        const MonsterRecord& m = monsterTable[0];
        const int filled = 1 + (m.attackWeapons[1] != 0) + (m.attackWeapons[2] != 0);
        EXPECT_EQ(filled, c.rows) << int(c.w2) << " " << int(c.w3);
        // Kind 1 follows with the next row.
        EXPECT_EQ(monsterTable[1].attackWeapons[0], c.rows);
        const char* last[] = {"Claw", "Axe", "Bite"};
        EXPECT_EQ(monsterWeaponTable[m.attackWeapons[c.rows - 1]].name, last[c.rows - 1]);
    }
}

TEST_F(MonsterTable, ANameCountBelowTwoLeavesNoPlural) {
    for (std::uint8_t count : {0, 1}) {
        Image image = twoKindImage();
        image[0] = count;
        write(image, monsterFileSize);
        resetMonsterTableForTests();
        start();
        EXPECT_EQ(monsterTable[0].name, "Grue");
        EXPECT_EQ(monsterTable[0].pluralName, "");
    }
}

TEST_F(MonsterTable, EveryKindHasABlockOfItsOwn) {
    initMonsterOffsets();
    std::set<std::int32_t> positions(std::begin(monsterFileOffsets), std::end(monsterFileOffsets));
    EXPECT_EQ(positions.size(), 84u);
    EXPECT_EQ(monsterFileOffsets[70], 18762);
    for (int kind = 1; kind < monsterKindCount; ++kind) {
        EXPECT_GT(monsterFileOffsets[kind], monsterFileOffsets[kind - 1]) << kind;
    }
    // Room for a block of 255 bytes after the last one.
    EXPECT_LE(monsterFileOffsets[83] + 255, monsterFileSize);
}

TEST_F(MonsterTable, AFileMissingOrNotRegularGivesOneErrorLineAndABlankTable) {
    const auto expectBlank = [] {
        EXPECT_EQ(monsterTable[0].name, "");
        EXPECT_EQ(monsterTable[0].hitPoints, 0);
        EXPECT_EQ(monsterTable[1].name, "");
        EXPECT_EQ(monsterTable[1].hitPoints, 5);
        // One row a kind, and a second for kind 1, whose first weapon lies
        // at 815, apart from the others its blank block names.
        EXPECT_EQ(monsterWeaponCount, monsterKindCount + 1);
    };
    write(twoKindImage(), monsterFileSize);
    start();
    std::remove(path.c_str());
    EXPECT_EQ(start(), "Error: Monster file could not be loaded\n");
    expectBlank();

    ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    EXPECT_EQ(start(), "Error: Monster file could not be loaded\n");
    expectBlank();
}

// A short file reads on as bytes of 255, the kinds it holds whole, and says
// so in one line; a whole or a longer file says nothing.
TEST_F(MonsterTable, AShortFileReadsAsIfPaddedWith255AndSaysSoOnce) {
    struct Case {
        std::size_t size;
        bool said;
    };
    const Case cases[] = {{0, true},
                          {1, true},
                          {1000, true},
                          {monsterFileSize - 1, true},
                          {monsterFileSize, false},
                          {monsterFileSize + 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        Image image = twoKindImage();
        image.resize(std::max(c.size, std::size_t{monsterFileSize}), 0xEE);
        write(image, c.size);
        EXPECT_EQ(start(), c.said ? shortFileLine(c.size) : "");
        const std::size_t held = std::min(c.size, std::size_t{monsterFileSize});
        EXPECT_TRUE(std::equal(image.begin(), image.begin() + static_cast<long>(held),
                               std::begin(monsterFileImage)));
        EXPECT_EQ(std::count(std::begin(monsterFileImage) + held, std::end(monsterFileImage), 255),
                  static_cast<long>(monsterFileSize - held));
        if (c.size < 1000) {
            continue;
        }
        const MonsterRecord& grue = monsterTable[0];
        EXPECT_EQ(grue.name, "Grue");
        EXPECT_EQ(grue.pluralName, "Grues");
        EXPECT_EQ(grue.slainText, "crumbles@to dust\n.");
        EXPECT_EQ(grue.hitPoints, 77);
        EXPECT_EQ(monsterWeaponTable[grue.attackWeapons[2]].name, "Bite");
        EXPECT_EQ(monsterTable[1].name, "Bandit");
        EXPECT_EQ(monsterWeaponTable[monsterTable[1].attackWeapons[0]].name, "Club");
    }
    // 1000 bytes end before kind 8's block: its hit points stay 0 whatever
    // the 255 bytes give, and kind 17 has 255.
    write(twoKindImage(), 1000);
    start();
    EXPECT_EQ(monsterTable[8].hitPoints, 0);
    EXPECT_EQ(monsterTable[17].hitPoints, 255);
}

// Every game start reads the file once and says it once.
TEST_F(MonsterTable, EachGameStartSaysAShortFileOnce) {
    write(twoKindImage(), 1000);
    monsterFilePath = path;
    for (int game = 0; game < 2; ++game) {
        ::testing::internal::CaptureStderr();
        startEncounters();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), shortFileLine(1000)) << game;
    }
}

// The game's own file one byte short: every kind as the whole file gives it.
TEST_F(MonsterTable, TheGamesFileOneByteShortKeepsEveryKind) {
    std::ifstream in(gameMonsterFilePath, std::ios::binary);
    const Image whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(whole.size(), std::size_t{monsterFileSize});
    const auto kinds = [] {
        std::vector<std::string> out;
        for (const MonsterRecord& m : monsterTable) {
            std::string kind = m.name + "|" + m.pluralName + "|" + m.slainText + "|" +
                               std::to_string(m.hitPoints) + "|" + std::to_string(m.skill);
            for (std::int32_t row : m.attackWeapons) {
                kind += "|" + monsterWeaponTable[row].name;
            }
            out.push_back(kind);
        }
        return out;
    };
    write(whole, monsterFileSize);
    ASSERT_EQ(start(), "");
    const std::vector<std::string> fromWholeFile = kinds();
    write(whole, monsterFileSize - 1);
    EXPECT_EQ(start(), shortFileLine(monsterFileSize - 1));
    EXPECT_EQ(kinds(), fromWholeFile);
}

TEST_F(MonsterTable, ScansStopAtTheImageEnd) {
    // A block near the end whose texts never end: the name and the slain text
    // run to the last byte, the weapon's stats lie past the end and read 0.
    Image image(monsterFileSize, 'x');
    write(image, monsterFileSize);
    start();
    const std::int32_t b = monsterFileSize - 70;
    monsterFileOffsets[0] = b;
    monsterFileImage[b + 1] = 60; // the name: the last ten bytes
    monsterFileImage[b + 5] = 65; // a weapon block five bytes before the end
    build();
    const MonsterRecord& m = monsterTable[0];
    EXPECT_EQ(m.name, "xxxxxxxxxx");
    EXPECT_EQ(m.pluralName, "");
    EXPECT_EQ(m.slainText, "xxxx");
    const WeaponRecord& weapon = monsterWeaponTable[m.attackWeapons[0]];
    EXPECT_EQ(weapon.category, 'x');
    EXPECT_EQ(weapon.spareValueC, 'x');
    EXPECT_EQ(weapon.name, "");
    EXPECT_EQ(weapon.damageDice[0], 0);
    EXPECT_EQ(weapon.spareValueI, 0);
    // Every block here holds 'x' bytes, never a zero nor 0xAE.
    EXPECT_EQ(monsterTable[83].name.size(),
              static_cast<std::size_t>(monsterFileSize - 22840 - 'x'));
    EXPECT_EQ(monsterTable[83].slainText.size(),
              static_cast<std::size_t>(monsterFileSize - 22840 - 66));
}

TEST_F(MonsterTable, AnAnimationRangeAbove43IsClamped) {
    for (std::uint8_t range : {43, 44, 255}) {
        Image image = twoKindImage();
        image[29] = range;
        write(image, monsterFileSize);
        start();
        EXPECT_EQ(monsterTable[0].firstAnimationStep, 100) << int(range);
        EXPECT_EQ(monsterTable[0].lastAnimationStep, 103) << int(range);
    }
}

TEST_F(MonsterTable, AFullWeaponTableLeavesEntryZeroWithOneErrorLine) {
    // Three distinct weapons for every kind: 252 rows asked, 250 fit.
    Image image(monsterFileSize, 0);
    write(image, monsterFileSize);
    start();
    for (std::int32_t b : monsterFileOffsets) {
        image[b + 5] = 66;
        image[b + 7] = 70;
        image[b + 9] = 74;
    }
    write(image, monsterFileSize);
    EXPECT_EQ(start(), "Error: Monster weapon table is full\n");
    EXPECT_EQ(monsterWeaponCount, 250);
    EXPECT_EQ(std::vector<int>(monsterTable[83].attackWeapons, monsterTable[83].attackWeapons + 3),
              std::vector<int>({249, 0, 0}));
    EXPECT_EQ(monsterTable[82].attackWeapons[2], 248);
    // A second build starts counting again and reports again.
    EXPECT_EQ(build(), "Error: Monster weapon table is full\n");
}

// The generated data: every kind named, the roles the encounters give them.
class GeneratedMonsters : public ::testing::Test {
  protected:
    void SetUp() override {
        ::testing::internal::CaptureStderr();
        loadMonsterFile();
        initMonsterOffsets();
        buildMonsterTable();
        errors = ::testing::internal::GetCapturedStderr();
    }
    std::string errors;
};

bool mayBeFriendly(int kind) {
    const MonsterRecord& m = monsterTable[kind];
    return m.alignment >= 128 && (m.intelligence != 0 || m.wisdom != 0);
}

double meanHitPoints(const std::vector<int>& kinds) {
    double sum = 0;
    for (int kind : kinds) {
        sum += monsterTable[kind].baseHitPoints;
    }
    return sum / kinds.size();
}

TEST_F(GeneratedMonsters, EveryKindIsNamedAndFits) {
    EXPECT_EQ(errors, "");
    std::set<std::string> names;
    for (int kind = 0; kind < monsterKindCount; ++kind) {
        const MonsterRecord& m = monsterTable[kind];
        EXPECT_FALSE(m.name.empty()) << kind;
        EXPECT_FALSE(m.pluralName.empty()) << kind;
        EXPECT_FALSE(m.slainText.empty()) << kind;
        // The death message is drawn centred, a row at each "@".
        std::istringstream rows("The " + m.name + " " + m.slainText + ".");
        for (std::string row; std::getline(rows, row, '@');) {
            EXPECT_LE(row.size(), 40u) << kind << ": " << row;
        }
        names.insert(m.name);
        EXPECT_LE(m.firstAnimationStep, m.lastAnimationStep) << kind;
        for (int row : m.attackWeapons) {
            EXPECT_LT(row, monsterWeaponCount) << kind;
        }
        EXPECT_FALSE(monsterWeaponTable[m.attackWeapons[0]].name.empty()) << kind;
        for (int dice : m.armourDice) {
            EXPECT_TRUE(dice <= 15 || (dice & 0x0F) != 0 || dice == 0xF0) << kind;
        }
    }
    EXPECT_EQ(names.size(), 84u) << "kinds 71 to 83 share no block";
    EXPECT_LE(monsterWeaponCount, 250);
    for (int row = 0; row < monsterWeaponCount; ++row) {
        for (int dice : monsterWeaponTable[row].damageDice) {
            EXPECT_TRUE(dice <= 15 || (dice & 0x0F) != 0) << row;
        }
    }
}

TEST_F(GeneratedMonsters, KindsFitTheirRoles) {
    EXPECT_EQ(monsterTable[1].name, "Robber");
    EXPECT_FALSE(mayBeFriendly(1)) << "the robber demands, never transacts";
    EXPECT_EQ(monsterTable[12].name, "Knight");
    for (int kind : {11, 13, 14, 21}) {
        EXPECT_TRUE(mayBeFriendly(kind)) << kind;
    }
    EXPECT_EQ(monsterTable[8].baseHitPoints, 0);
    EXPECT_EQ(monsterTable[70].name, "Goblin King");
    EXPECT_EQ(monsterTable[71].name, "Troll King");
    EXPECT_EQ(monsterTable[6].name, "Goblin");
    EXPECT_EQ(monsterTable[7].name, "Troll");
    // The kings outfight their people; the fourth level's kind outfights the
    // City's.
    EXPECT_GT(monsterTable[70].baseHitPoints, monsterTable[6].baseHitPoints);
    EXPECT_GT(monsterTable[71].baseHitPoints, monsterTable[7].baseHitPoints);
    const double city = meanHitPoints({72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83});
    const double dungeon = meanHitPoints({3, 4, 5, 22, 24, 28, 30, 31, 36, 39, 43, 45, 46, 49});
    EXPECT_LT(city, dungeon);
    EXPECT_LT(dungeon, monsterTable[19].baseHitPoints);
}

} // namespace
