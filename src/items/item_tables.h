// The fixed kinds of armour, potions, garments and quest items that object
// rows name by their table index.
#pragma once

#include <cstdint>
#include <string>

namespace ArmourPart {
enum : std::int32_t { head = 1, body = 2, arms = 3, legs = 4 };
}

struct ArmourRecord {
    std::string name;
    std::int32_t weight;
    std::int32_t bodyPart; // ArmourPart: the slot the piece fills when worn
    std::int32_t extraA;
    std::int32_t extraB;
};

// The row number is also the potion's effect number.
struct PotionRecord {
    std::string name;
    std::string colour;
    std::string taste;
    std::string safety;
};

struct ClothingRecord {
    std::string name;
    std::int32_t price; // coppers at the clothing shops
    std::int32_t extraA;
    std::int32_t extraB;
    std::int32_t extraC;
    std::int32_t weight;
};

struct QuestItemRecord {
    std::string name;
    std::int32_t extra;
};

constexpr int armourKindCount = 39;
constexpr int potionKindCount = 44;
constexpr int clothingKindCount = 29;
constexpr int questItemKindCount = 7;

// Quest item rows the game names.
namespace QuestItem {
enum : std::int32_t {
    trollRingHalf = 0,
    goblinRingHalf = 1,
    reforgedRing = 2,
    guildRing = 3,
    mapStone = 4,
    amethystRod = 5,
    staffPiece = 6
};
}

constexpr std::int32_t cheapRobeKind = 0;

extern ArmourRecord armourTable[armourKindCount];
extern PotionRecord potionTable[potionKindCount];
extern ClothingRecord clothingTable[clothingKindCount];
// Row 3 takes the name of the guild's own ring when a guild hands one out.
extern QuestItemRecord questItemTable[questItemKindCount];
