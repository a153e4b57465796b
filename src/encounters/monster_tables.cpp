// The monster file and table. The file is read whole into a fixed image; the
// table is built from the image at every game start. The image is never
// trusted: every read outside it yields 0 and every scan stops at its end.
#include "encounters/monster_tables.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <iterator>
#include <optional>
#include <utility>

#include "shell/file_reading.h"

std::uint8_t monsterFileImage[monsterFileSize];
std::int32_t monsterFileOffsets[monsterKindCount];
MonsterRecord monsterTable[monsterKindCount];
WeaponRecord monsterWeaponTable[monsterWeaponTableSize];
std::int32_t monsterWeaponCount = 0;
std::string monsterFilePath = gameMonsterFilePath;

// clang-format off
const AnimationRangeRecord monsterAnimationRanges[monsterAnimationRangeCount] = {
    {.firstStep = 0,   .lastStep = 2},   {.firstStep = 27,  .lastStep = 28},  {.firstStep = 72,  .lastStep = 73},
    {.firstStep = 98,  .lastStep = 99},  {.firstStep = 109, .lastStep = 110}, {.firstStep = 111, .lastStep = 112},
    {.firstStep = 113, .lastStep = 114}, {.firstStep = 115, .lastStep = 116}, {.firstStep = 115, .lastStep = 116},
    {.firstStep = 117, .lastStep = 122}, {.firstStep = 3,   .lastStep = 4},   {.firstStep = 5,   .lastStep = 6},
    {.firstStep = 7,   .lastStep = 7},   {.firstStep = 8,   .lastStep = 9},   {.firstStep = 10,  .lastStep = 14},
    {.firstStep = 15,  .lastStep = 15},  {.firstStep = 16,  .lastStep = 18},  {.firstStep = 19,  .lastStep = 19},
    {.firstStep = 20,  .lastStep = 22},  {.firstStep = 23,  .lastStep = 26},  {.firstStep = 29,  .lastStep = 36},
    {.firstStep = 37,  .lastStep = 44},  {.firstStep = 45,  .lastStep = 46},  {.firstStep = 47,  .lastStep = 51},
    {.firstStep = 52,  .lastStep = 53},  {.firstStep = 54,  .lastStep = 57},  {.firstStep = 58,  .lastStep = 60},
    {.firstStep = 61,  .lastStep = 65},  {.firstStep = 66,  .lastStep = 69},  {.firstStep = 70,  .lastStep = 71},
    {.firstStep = 74,  .lastStep = 75},  {.firstStep = 76,  .lastStep = 77},  {.firstStep = 78,  .lastStep = 83},
    {.firstStep = 84,  .lastStep = 85},  {.firstStep = 86,  .lastStep = 87},  {.firstStep = 108, .lastStep = 108},
    {.firstStep = 89,  .lastStep = 91},  {.firstStep = 92,  .lastStep = 93},  {.firstStep = 94,  .lastStep = 95},
    {.firstStep = 96,  .lastStep = 97},  {.firstStep = 100, .lastStep = 103}, {.firstStep = 104, .lastStep = 105},
    {.firstStep = 106, .lastStep = 107}, {.firstStep = 100, .lastStep = 103},
};
// clang-format on

namespace {

// Kinds 0 to 70, then the thirteen blocks of kinds 71 to 83, which follow
// kind 70's block 320 bytes apart (they once all shared kind 17's block).
// gen_39_monsters.py lays the file out by the same places, and kind 1's
// below; the data test test_shared_layouts.py holds the two copies equal.
constexpr std::int32_t fixedOffsets[monsterKindCount] = {
    0,     582,   1891,  2165,  2594,  2904,  3063,  3310,  4327,  4479,  4687,  4964,
    5787,  6223,  6689,  7020,  7205,  7453,  7649,  7841,  8024,  8407,  8646,  8972,
    9157,  9313,  9510,  9828,  10056, 10206, 10392, 10625, 10882, 11091, 11284, 11474,
    11662, 11922, 12093, 12258, 12525, 12805, 13000, 13214, 13433, 13623, 13821, 14209,
    14387, 14525, 14792, 14984, 15189, 15321, 15456, 15596, 15822, 15991, 16109, 16300,
    16488, 16748, 16935, 17101, 17232, 17443, 17969, 18184, 18403, 18632, 18762, 19000,
    19320, 19640, 19960, 20280, 20600, 20920, 21240, 21560, 21880, 22200, 22520, 22840};

// Kind 1 keeps its texts and first weapon at fixed places inside its block.
constexpr int robberKind = 1;
constexpr std::int32_t robberNamePosition = 682;
constexpr std::int32_t robberPluralPosition = 719;
constexpr std::int32_t robberWeaponPosition = 815;
constexpr std::int32_t robberHitPoints = 5;
constexpr int blankKind = 8;

constexpr std::uint8_t slainTextEnd = 0xAE;
constexpr std::uint8_t slainLineBreak = 0xA5;

std::int32_t byteAt(std::int64_t position) {
    if (position < 0 || position >= monsterFileSize) {
        return 0;
    }
    return monsterFileImage[position];
}

// The bytes from position up to the first stop byte, or to the image's end
// when none comes first (empty outside the image).
std::pair<const std::uint8_t*, std::size_t> scanUntil(std::int32_t position, std::uint8_t stop) {
    if (position < 0 || position >= monsterFileSize) {
        return {monsterFileImage + monsterFileSize, 0};
    }
    const std::uint8_t* start = monsterFileImage + position;
    const std::size_t left = static_cast<std::size_t>(monsterFileSize - position);
    const void* found = std::memchr(start, stop, left);
    const std::size_t length =
        found == nullptr
            ? left
            : static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - start);
    return {start, length};
}

// The zero-ended text at position and the position after its zero (the
// image's end when no zero comes first).
std::string scanText(std::int32_t position, std::int32_t* after) {
    const auto [start, length] = scanUntil(position, 0);
    if (after != nullptr) {
        const std::int32_t end = static_cast<std::int32_t>(start - monsterFileImage + length);
        *after = std::min(end + 1, monsterFileSize);
    }
    return std::string(reinterpret_cast<const char*>(start), length);
}

bool weaponRowsFullReported = false;

// The next monster-weapon row built from the block at position, or 0 when
// the table is full (reported once per build).
std::int32_t addMonsterWeapon(std::int32_t position) {
    if (monsterWeaponCount >= monsterWeaponTableSize) {
        if (!weaponRowsFullReported) {
            std::cerr << "Error: Monster weapon table is full" << std::endl;
            weaponRowsFullReported = true;
        }
        return 0;
    }
    const std::int32_t row = monsterWeaponCount;
    buildMonsterWeapon(row, position);
    ++monsterWeaponCount;
    return row;
}

} // namespace

void loadMonsterFile() {
    const std::optional<std::string> bytes = readRegularFile(monsterFilePath, monsterFileSize);
    if (!bytes) {
        // A blank image builds nameless kinds with no hit points (but the
        // robber's fixed 5), and encounters with them end at once.
        std::fill(std::begin(monsterFileImage), std::end(monsterFileImage), std::uint8_t{0});
        std::cerr << "Error: Monster file could not be loaded" << std::endl;
        return;
    }
    // A short file reads on as bytes of 255, so the kinds inside it stay
    // whole. The kinds past its end are nameless and strong, so the player
    // is told why; what lies past the image in a longer file is never read.
    std::fill(std::begin(monsterFileImage), std::end(monsterFileImage), std::uint8_t{255});
    const std::size_t held = std::min(bytes->size(), static_cast<std::size_t>(monsterFileSize));
    std::memcpy(monsterFileImage, bytes->data(), held);
    if (held < static_cast<std::size_t>(monsterFileSize)) {
        std::cerr << "Error: " << monsterFilePath << " holds " << held << " of its "
                  << monsterFileSize << " bytes; the rest reads as 255" << std::endl;
    }
}

void initMonsterOffsets() {
    std::copy(std::begin(fixedOffsets), std::end(fixedOffsets), std::begin(monsterFileOffsets));
}

std::string readMonsterFileString(std::int32_t position) {
    return scanText(position, nullptr);
}

std::int32_t readMonsterName(int kind, std::int32_t position) {
    if (kind == robberKind) {
        position = robberNamePosition;
    }
    std::int32_t after = 0;
    monsterTable[kind].name = scanText(position, &after);
    return after;
}

void readMonsterPluralName(int kind, std::int32_t position) {
    if (kind == robberKind) {
        position = robberPluralPosition;
    }
    monsterTable[kind].pluralName = scanText(position, nullptr);
}

namespace {

// The next byte b at or after from, or end when there is none.
const std::uint8_t* nextByte(const std::uint8_t* from, const std::uint8_t* end, std::uint8_t b) {
    const void* found = std::memchr(from, b, static_cast<std::size_t>(end - from));
    return found == nullptr ? end : static_cast<const std::uint8_t*>(found);
}

} // namespace

void readMonsterSlainText(int kind, std::int32_t position) {
    const auto [start, length] = scanUntil(position, slainTextEnd);
    const std::uint8_t* const end = start + length;
    // Copied in runs between the marks, each mark found once: a text may run
    // to the image's end and hold any number of them.
    std::string text;
    text.reserve(length);
    const std::uint8_t* breakAt = nextByte(start, end, slainLineBreak);
    const std::uint8_t* returnAt = nextByte(start, end, 13);
    const std::uint8_t* from = start;
    while (from < end) {
        const std::uint8_t* mark = std::min(breakAt, returnAt);
        text.append(reinterpret_cast<const char*>(from), static_cast<std::size_t>(mark - from));
        if (mark == end) {
            break;
        }
        if (mark == breakAt) {
            text.push_back('@');
            breakAt = nextByte(mark + 1, end, slainLineBreak);
        } else {
            returnAt = nextByte(mark + 1, end, 13);
        }
        from = mark + 1;
    }
    monsterTable[kind].slainText = std::move(text);
}

void buildMonsterWeapon(int row, std::int32_t position) {
    WeaponRecord& weapon = monsterWeaponTable[row];
    weapon = WeaponRecord{};
    weapon.name = readMonsterFileString(position + 6);
    weapon.category = byteAt(position);
    weapon.spareValueF = byteAt(std::int64_t{position} + 3);
    weapon.spareValueC = byteAt(std::int64_t{position} + 4);
    // The stats block is the 19 bytes before the end that byte 1 names.
    const std::int64_t stats = std::int64_t{position} + byteAt(std::int64_t{position} + 1) - 19;
    weapon.spareValueG = byteAt(stats);
    weapon.spareValueH = byteAt(stats + 1);
    for (int i = 0; i < weaponDamageTypes; ++i) {
        weapon.damageDice[i] = byteAt(stats + 2 + i);
    }
    weapon.spareValueA = byteAt(stats + 13);
    weapon.spareValueB = byteAt(stats + 14);
    weapon.spareValueD = byteAt(stats + 15);
    weapon.spareValueE = byteAt(stats + 16);
    weapon.verbBits = byteAt(stats + 17);
    weapon.spareValueI = byteAt(stats + 18);
}

void buildMonsterTable() {
    monsterWeaponCount = 0;
    weaponRowsFullReported = false;
    for (int kind = 0; kind < monsterKindCount; ++kind) {
        const std::int32_t b = monsterFileOffsets[kind];
        const auto at = [b](int offset) { return byteAt(std::int64_t{b} + offset); };
        MonsterRecord& monster = monsterTable[kind];

        const std::int32_t nameCount = at(0);
        const int range = std::min(at(29), monsterAnimationRangeCount - 1);
        monster.firstAnimationStep = monsterAnimationRanges[range].firstStep;
        monster.lastAnimationStep = monsterAnimationRanges[range].lastStep;

        const std::int32_t afterName = readMonsterName(kind, b + at(1));
        if (nameCount >= 2) {
            readMonsterPluralName(kind, afterName);
        }
        readMonsterSlainText(kind, b + 66);

        monster.hitPoints = at(35);
        if (kind == robberKind) {
            monster.hitPoints = robberHitPoints;
        } else if (kind == blankKind) {
            monster.hitPoints = 0;
        }
        monster.baseHitPoints = monster.hitPoints;

        monster.alignment = at(12);
        monster.stamina = at(36);
        monster.charisma = at(37);
        monster.strength = at(38);
        monster.intelligence = at(39);
        monster.wisdom = at(40);
        monster.skill = at(41);
        monster.speed = at(42);
        // The file keeps goods 1 to 12 in order; the record keeps the coins
        // and treasures the other way round.
        monster.lootFoodPackets = at(43);
        monster.lootWaterFlasks = at(44);
        monster.lootTorches = at(45);
        monster.lootTimepieces = at(46);
        monster.lootCompasses = at(47);
        monster.lootKeys = at(48);
        monster.lootCrystals = at(49);
        monster.lootGems = at(50);
        monster.lootJewels = at(51);
        monster.lootGold = at(52);
        monster.lootSilver = at(53);
        monster.lootCopper = at(54);
        for (int i = 0; i < weaponDamageTypes; ++i) {
            monster.armourDice[i] = at(55 + i);
        }

        const std::int32_t w1 = kind == robberKind ? robberWeaponPosition : b + at(5);
        const std::int32_t w2 = b + at(7);
        const std::int32_t w3 = b + at(9);
        monster.attackWeapons[0] = addMonsterWeapon(w1);
        monster.attackWeapons[1] = w2 != w1 ? addMonsterWeapon(w2) : 0;
        monster.attackWeapons[2] = w3 != w1 && w3 != w2 ? addMonsterWeapon(w3) : 0;
    }
}

void resetMonsterTableForTests() {
    std::fill(std::begin(monsterFileImage), std::end(monsterFileImage), std::uint8_t{0});
    std::fill(std::begin(monsterFileOffsets), std::end(monsterFileOffsets), 0);
    std::fill(std::begin(monsterTable), std::end(monsterTable), MonsterRecord{});
    std::fill(std::begin(monsterWeaponTable), std::end(monsterWeaponTable), WeaponRecord{});
    monsterWeaponCount = 0;
    weaponRowsFullReported = false;
    monsterFilePath = gameMonsterFilePath;
}
