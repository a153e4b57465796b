// Every weapon, armour piece, potion, garment and quest item in the world,
// carried or lying on a square, and the piles of goods on the floor: one row
// each in one fixed table.
#pragma once

#include <cstdint>
#include <string>

namespace ObjectType {
enum : std::int32_t {
    foodPacket = 1,
    waterFlask = 2,
    torch = 3,
    timepiece = 4,
    compass = 5,
    key = 6,
    crystal = 7,
    gem = 8,
    jewel = 9,
    gold = 10,
    silver = 11,
    copper = 12,
    potion = 176,
    armour = 177,
    weapon = 178,
    clothing = 180,
    questItem = 200,
    guildRing = 201
};
}

namespace ObjectLocation {
enum : std::int32_t { gone = 0, onFloor = 1, carried = 10 };
}

struct ObjectRecord {
    std::int32_t type;
    std::int32_t tableIndex;
    std::int32_t location;
    std::int32_t x;
    std::int32_t y;
    std::int32_t mapNumber;
    std::int32_t extra; // units of a pile; 1 once a potion is identified
};

constexpr int objectBufferSize = 100;
// Compaction runs once this many rows are in use.
constexpr std::int32_t compactionThreshold = 98;
// What an adder returns when the buffer is full of carried objects and it
// added nothing; also the value of an empty equipment slot.
constexpr std::int32_t noObjectRow = 255;
// What findFloorPileHere returns when no pile lies here.
constexpr std::int32_t noPileHere = 9999;

// Rows 0 to PlayerRecord.objectCount - 1 are in use.
extern ObjectRecord objectBuffer[objectBufferSize];
extern ObjectRecord objectBufferScratch[objectBufferSize];

// Sets the row's location and empties every equipment slot that holds it.
void setObjectLocation(std::int32_t row, std::int32_t location);
std::string getObjectName(std::int32_t row);
// The highest floor pile of that type on the player's square, or noPileHere.
std::int32_t findFloorPileHere(std::int32_t type);
// 1 when a carried quest item or guild ring of table row n exists, else 0.
std::int32_t isQuestItemCarried(std::int32_t n);
// The highest such row, or 255.
std::int32_t findCarriedQuestItem(std::int32_t n);
// The objects the world holds only one of: the quest items, the guild ring
// and the two blades of the Dungeon's floor finds.
bool isQuestObject(const ObjectRecord& object);
// From 98 rows in use: keeps the carried rows and the quest objects lying on
// the floor, in order, and renumbers the equipment slots. Everything else on
// the floor and every row gone is dropped.
void compactObjectBuffer();
// The same whatever the count: for a caller about to add several rows that
// must all survive (a slain monster's treasure).
void compactObjectBufferNow();
// The rows a compaction would leave in use: the least the buffer can hold.
std::int32_t rowsCompactionKeeps();
// True when count more carried objects fit in the object buffer (the adders
// compact away what is not carried).
bool hasRoomForObjects(std::int32_t count);
// True when an adder would find a row to write, after compacting if needed.
// Sellers ask before they take the money.
bool canAddObject();

// The adders compact first, then append at PlayerRecord.objectCount on the
// player's square and return the new row; with no room they add nothing and
// return noObjectRow.
std::int32_t addPotionOnFloor(std::int32_t kind);
std::int32_t addArmourCarried(std::int32_t kind);
std::int32_t addClothingCarried(std::int32_t kind);
std::int32_t addQuestItemOnFloor(std::int32_t kind);
std::int32_t addWeaponOnFloor(std::int32_t kind);
std::int32_t addCounterPileOnFloor(std::int32_t type, std::int32_t quantity);
