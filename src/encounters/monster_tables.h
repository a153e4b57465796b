// The monster kinds: the monster file's image, where each kind's block lies in
// it, and the tables built from it at every game start, the kinds' and their
// weapons'.
#pragma once

#include <cstdint>
#include <string>

#include "items/weapon_tables.h"

constexpr int monsterKindCount = 84;
constexpr int monsterAnimationRangeCount = 44;
constexpr int monsterWeaponTableSize = 250;

struct AnimationRangeRecord {
    std::int32_t firstStep;
    std::int32_t lastStep;
};

struct MonsterRecord {
    std::string name;
    std::string pluralName;
    std::string slainText;
    std::int32_t alignment = 0;
    std::int32_t hitPoints = 0;
    std::int32_t baseHitPoints = 0;
    std::int32_t firstAnimationStep = 0;
    std::int32_t lastAnimationStep = 0;
    std::int32_t stamina = 0;
    std::int32_t charisma = 0;
    std::int32_t strength = 0;
    std::int32_t intelligence = 0;
    std::int32_t wisdom = 0;
    std::int32_t skill = 0;
    std::int32_t speed = 0;
    // One dice byte for each damage type a weapon deals, in the same order.
    std::int32_t armourDice[weaponDamageTypes] = {};
    std::int32_t lootFoodPackets = 0;
    std::int32_t lootWaterFlasks = 0;
    std::int32_t lootTorches = 0;
    std::int32_t lootTimepieces = 0;
    std::int32_t lootCompasses = 0;
    std::int32_t lootKeys = 0;
    std::int32_t lootCrystals = 0;
    std::int32_t lootCopper = 0;
    std::int32_t lootSilver = 0;
    std::int32_t lootGold = 0;
    std::int32_t lootGems = 0;
    std::int32_t lootJewels = 0;
    std::int32_t attackWeapons[3] = {};
};

// The monster file, read whole into this image at every game start. A file
// shorter than the image reads on as bytes of 255 and says so in one line
// on standard error; one that cannot be read leaves the image blank.
constexpr int monsterFileSize = 45056;
extern std::uint8_t monsterFileImage[monsterFileSize];

// At every game start, in this order: the file, where each kind's block
// lies in it, and the table built from the blocks.
void loadMonsterFile();
void initMonsterOffsets();
void buildMonsterTable();

extern const AnimationRangeRecord monsterAnimationRanges[monsterAnimationRangeCount];
extern std::int32_t monsterFileOffsets[monsterKindCount];
extern MonsterRecord monsterTable[monsterKindCount];
// The monsters' claws, bites and blades, in the order the build meets them;
// monsterWeaponCount rows are filled, the rest stay empty.
extern WeaponRecord monsterWeaponTable[monsterWeaponTableSize];
extern std::int32_t monsterWeaponCount;

// The monster file the game reads, and where it is read from: tests point
// monsterFilePath at fixtures.
constexpr char gameMonsterFilePath[] = "data/map/monsters.bin";
extern std::string monsterFilePath;

// Each scan below stops at the image's end; a position outside the image
// reads as an empty text.
std::int32_t readMonsterName(int kind, std::int32_t position);
void readMonsterPluralName(int kind, std::int32_t position);
void readMonsterSlainText(int kind, std::int32_t position);
std::string readMonsterFileString(std::int32_t position);
void buildMonsterWeapon(int row, std::int32_t position);

void resetMonsterTableForTests();
