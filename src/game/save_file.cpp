/*
 * Converts between the live game state and a save file of text lines. fillSaveBuffer lays the
 * player record, the known and active spells, the object buffer, the shops' stocks, the taverns'
 * menus and the automap into saveBuffer at fixed positions, and saveFileText writes the name, the
 * cell offset and then every buffer value on a line of its own. Loading goes the other way in two
 * steps: readSaveFile parses text into SaveFileContents without touching the game, and
 * applySaveFile copies those values back and then brings each into the range the rest of the game
 * depends on. copyTables is the one position map both directions walk, so a position changes in
 * one place only.
 */
#include "game/save_file.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <sstream>

#include "game/game_loop.h"
#include "guilds/guild_tables.h"
#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "items/spell_casting.h"
#include "items/weapon_tables.h"
#include "lodging/lodging.h"
#include "shell/file_reading.h"
#include "shell/value_reading.h"
#include "trade/trade.h"
#include "world/automap.h"
#include "world/character_creation.h"
#include "world/game_types.h"
#include "world/map_data.h"
#include "world/player_record.h"

// One integer per saved position; positions 0 to 2 are written by fillSaveBuffer alone, and a load
// takes sex and hit points from their own rows at 72, 46 and 45.
std::int32_t saveBuffer[saveBufferSize];

namespace {

// One field of the record, or a run of array elements, at its position.
struct SavedField {
    // The buffer index of the first element; element i of a run goes to position + i, so
    // guildFirstVisit's 12 flags fill 86 to 97.
    int position;
    // Exactly one of number and flag is set; copyTables tests number first and falls back to flag.
    std::int32_t* number;
    bool* flag;
    // How many consecutive elements start at the pointer; 1 for a single field.
    int count;
};

// The screen mode's row, which a save overwrites (written here once).
constexpr int screenModePosition = 76;

// clang-format off
constexpr SavedField savedFields[] = {
    {.position = 3,   .number = &player.scenario,             .flag = nullptr,                     .count = 1},
    {.position = 4,   .number = &player.mapNumber,            .flag = nullptr,                     .count = 1},
    {.position = 5,   .number = &player.mapWidth,             .flag = nullptr,                     .count = 1},
    {.position = 6,   .number = &player.mapHeight,            .flag = nullptr,                     .count = 1},
    {.position = 7,   .number = &player.x,                    .flag = nullptr,                     .count = 1},
    {.position = 8,   .number = &player.previousX,            .flag = nullptr,                     .count = 1},
    {.position = 9,   .number = &player.y,                    .flag = nullptr,                     .count = 1},
    {.position = 10,  .number = &player.previousY,            .flag = nullptr,                     .count = 1},
    {.position = 11,  .number = &player.facing,               .flag = nullptr,                     .count = 1},
    {.position = 12,  .number = &player.frontWall,            .flag = nullptr,                     .count = 1},
    {.position = 13,  .number = &player.backWall,             .flag = nullptr,                     .count = 1},
    {.position = 14,  .number = &player.leftWall,             .flag = nullptr,                     .count = 1},
    {.position = 15,  .number = &player.rightWall,            .flag = nullptr,                     .count = 1},
    {.position = 16,  .number = &player.frontWallHeight,      .flag = nullptr,                     .count = 1},
    {.position = 17,  .number = &player.leftWallHeight,       .flag = nullptr,                     .count = 1},
    {.position = 18,  .number = &player.rightWallHeight,      .flag = nullptr,                     .count = 1},
    {.position = 19,  .number = &player.cellFloor,            .flag = nullptr,                     .count = 1},
    {.position = 20,  .number = &player.cellCeiling,          .flag = nullptr,                     .count = 1},
    {.position = 21,  .number = &player.placeId,              .flag = nullptr,                     .count = 1},
    {.position = 22,  .number = &player.locationCode,         .flag = nullptr,                     .count = 1},
    {.position = 23,  .number = nullptr,                      .flag = &player.alive,               .count = 1},
    {.position = 24,  .number = &player.teleportMark,         .flag = nullptr,                     .count = 1},
    {.position = 25,  .number = &player.objectCount,          .flag = nullptr,                     .count = 1},
    {.position = 26,  .number = &player.infoPage,             .flag = nullptr,                     .count = 1},
    {.position = 27,  .number = &player.primaryWeapon,        .flag = nullptr,                     .count = 1},
    {.position = 28,  .number = &player.secondaryWeapon,      .flag = nullptr,                     .count = 1},
    {.position = 29,  .number = &player.headArmour,           .flag = nullptr,                     .count = 1},
    {.position = 30,  .number = &player.bodyArmour,           .flag = nullptr,                     .count = 1},
    {.position = 31,  .number = &player.legArmour,            .flag = nullptr,                     .count = 1},
    {.position = 32,  .number = &player.armArmour,            .flag = nullptr,                     .count = 1},
    {.position = 33,  .number = &player.daylightPhase,        .flag = nullptr,                     .count = 1},
    {.position = 34,  .number = &player.minute,               .flag = nullptr,                     .count = 1},
    {.position = 35,  .number = &player.hour,                 .flag = nullptr,                     .count = 1},
    {.position = 36,  .number = &player.day,                  .flag = nullptr,                     .count = 1},
    {.position = 37,  .number = &player.month,                .flag = nullptr,                     .count = 1},
    {.position = 38,  .number = &player.year,                 .flag = nullptr,                     .count = 1},
    {.position = 39,  .number = &player.stamina,              .flag = nullptr,                     .count = 1},
    {.position = 40,  .number = &player.charisma,             .flag = nullptr,                     .count = 1},
    {.position = 41,  .number = &player.strength,             .flag = nullptr,                     .count = 1},
    {.position = 42,  .number = &player.intelligence,         .flag = nullptr,                     .count = 1},
    {.position = 43,  .number = &player.wisdom,               .flag = nullptr,                     .count = 1},
    {.position = 44,  .number = &player.skill,                .flag = nullptr,                     .count = 1},
    {.position = 45,  .number = &player.maxHitPoints,         .flag = nullptr,                     .count = 1},
    {.position = 46,  .number = &player.hitPoints,            .flag = nullptr,                     .count = 1},
    {.position = 47,  .number = &player.experience,           .flag = nullptr,                     .count = 1},
    {.position = 48,  .number = &player.level,                .flag = nullptr,                     .count = 1},
    {.position = 49,  .number = &player.charmSuccesses,       .flag = nullptr,                     .count = 1},
    {.position = 50,  .number = &player.trickSuccesses,       .flag = nullptr,                     .count = 1},
    {.position = 51,  .number = &player.hitSuccesses,         .flag = nullptr,                     .count = 1},
    {.position = 52,  .number = &player.speed,                .flag = nullptr,                     .count = 1},
    {.position = 53,  .number = &player.stealth,              .flag = nullptr,                     .count = 1},
    {.position = 54,  .number = nullptr,                      .flag = &player.debugPanelShown,     .count = 1},
    {.position = 55,  .number = nullptr,                      .flag = &player.reservedFlag1,       .count = 1},
    {.position = 56,  .number = nullptr,                      .flag = &player.fKeyToggle,          .count = 1},
    {.position = 57,  .number = nullptr,                      .flag = &player.miniMapShown,        .count = 1},
    {.position = 58,  .number = &player.silverCoins,          .flag = nullptr,                     .count = 1},
    {.position = 59,  .number = &player.goldCoins,            .flag = nullptr,                     .count = 1},
    {.position = 60,  .number = &player.copperCoins,          .flag = nullptr,                     .count = 1},
    {.position = 61,  .number = &player.foodPackets,          .flag = nullptr,                     .count = 1},
    {.position = 62,  .number = &player.torches,              .flag = nullptr,                     .count = 1},
    {.position = 63,  .number = &player.waterFlasks,          .flag = nullptr,                     .count = 1},
    {.position = 64,  .number = &player.timepieces,           .flag = nullptr,                     .count = 1},
    {.position = 65,  .number = &player.crystals,             .flag = nullptr,                     .count = 1},
    {.position = 66,  .number = &player.jewels,               .flag = nullptr,                     .count = 1},
    {.position = 67,  .number = &player.gems,                 .flag = nullptr,                     .count = 1},
    {.position = 68,  .number = &player.compasses,            .flag = nullptr,                     .count = 1},
    {.position = 69,  .number = &player.keys,                 .flag = nullptr,                     .count = 1},
    {.position = 70,  .number = nullptr,                      .flag = &player.reservedFlag2,       .count = 1},
    {.position = 71,  .number = nullptr,                      .flag = &player.reservedFlag3,       .count = 1},
    {.position = 72,  .number = &player.sex,                  .flag = nullptr,                     .count = 1},
    {.position = 73,  .number = &player.zone,                 .flag = nullptr,                     .count = 1},
    {.position = 74,  .number = &player.textureSet,           .flag = nullptr,                     .count = 1},
    {.position = 75,  .number = &player.reservedValue,        .flag = nullptr,                     .count = 1},
    {.position = screenModePosition, .number = &player.screenMode,           .flag = nullptr,                     .count = 1},
    {.position = 77,  .number = &player.viewLocationCode,     .flag = nullptr,                     .count = 1},
    {.position = 80,  .number = nullptr,                      .flag = &player.fixedEncounter,      .count = 1},
    {.position = 81,  .number = &player.fixedEncounterSquare, .flag = nullptr,                     .count = 1},
    {.position = 82,  .number = &player.thirst,               .flag = nullptr,                     .count = 1},
    {.position = 83,  .number = &player.hunger,               .flag = nullptr,                     .count = 1},
    {.position = 84,  .number = &player.foodTally,            .flag = nullptr,                     .count = 1},
    {.position = 85,  .number = &player.intoxication,         .flag = nullptr,                     .count = 1},
    {.position = 86,  .number = nullptr,                      .flag = player.guildFirstVisit,      .count = 12},
    {.position = 98,  .number = nullptr,                      .flag = player.fixedEncounterDone,   .count = 32},
    {.position = 130, .number = player.guildMembership,       .flag = nullptr,                     .count = 14},
    {.position = 144, .number = &player.guildRingCharges,     .flag = nullptr,                     .count = 1},
    {.position = 145, .number = &player.alignment,            .flag = nullptr,                     .count = 1},
    {.position = 146, .number = player.guildLocker,           .flag = nullptr,                     .count = 12},
    {.position = 158, .number = &player.knownSpellCount,      .flag = nullptr,                     .count = 1},
    {.position = 159, .number = &player.activeSpellIndex,     .flag = nullptr,                     .count = 1},
    {.position = 160, .number = &player.hovelStanding,        .flag = nullptr,                     .count = 1},
    {.position = 161, .number = &player.storeGoodwill,        .flag = nullptr,                     .count = 1},
    {.position = 162, .number = player.smithStanding,         .flag = nullptr,                     .count = 4},
    {.position = 166, .number = player.accountOpen,           .flag = nullptr,                     .count = 9},
    {.position = 175, .number = player.accountBalance,        .flag = nullptr,                     .count = 9},
    {.position = 184, .number = player.clothing,              .flag = nullptr,                     .count = 4},
    {.position = 188, .number = nullptr,                      .flag = &player.goblinKingMet,       .count = 1},
    {.position = 189, .number = nullptr,                      .flag = &player.goblinKingDefied,    .count = 1},
    {.position = 190, .number = nullptr,                      .flag = &player.goblinKingSlain,     .count = 1},
    {.position = 191, .number = nullptr,                      .flag = &player.goblinFightPending,  .count = 1},
    {.position = 192, .number = nullptr,                      .flag = &player.goblinRingHalfGiven, .count = 1},
    {.position = 193, .number = nullptr,                      .flag = &player.trollKingMet,        .count = 1},
    {.position = 194, .number = nullptr,                      .flag = &player.trollKingDefied,     .count = 1},
    {.position = 195, .number = nullptr,                      .flag = &player.trollKingSlain,      .count = 1},
    {.position = 196, .number = nullptr,                      .flag = &player.trollFightPending,   .count = 1},
    {.position = 197, .number = nullptr,                      .flag = &player.trollRingHalfGiven,  .count = 1},
    {.position = 198, .number = nullptr,                      .flag = &player.oracleRefused,       .count = 1},
    {.position = 199, .number = &player.oracleRefusalDay,     .flag = nullptr,                     .count = 1},
    {.position = 200, .number = &player.oracleRefusalMonth,   .flag = nullptr,                     .count = 1},
    {.position = 201, .number = &player.oracleRefusalYear,    .flag = nullptr,                     .count = 1},
    {.position = 202, .number = &player.oracleWisdomCount,    .flag = nullptr,                     .count = 1},
    {.position = 203, .number = player.healerVisitDay,        .flag = nullptr,                     .count = 2},
    {.position = 205, .number = player.healerVisitHour,       .flag = nullptr,                     .count = 2},
    {.position = 207, .number = player.healerVisitMinute,     .flag = nullptr,                     .count = 2},
    {.position = 209, .number = &player.treasureFinding,      .flag = nullptr,                     .count = 1},
    {.position = 210, .number = &player.invisible,            .flag = nullptr,                     .count = 1},
    {.position = 211, .number = player.diseases,              .flag = nullptr,                     .count = 4},
    {.position = 215, .number = player.poisons,               .flag = nullptr,                     .count = 4},
    {.position = 219, .number = &player.deluded,              .flag = nullptr,                     .count = 1},
    {.position = 220, .number = player.invulnerabilities,     .flag = nullptr,                     .count = 9},
    {.position = 229, .number = &player.noticeability,        .flag = nullptr,                     .count = 1},
    {.position = 230, .number = &player.protectionPlus1,      .flag = nullptr,                     .count = 1},
    {.position = 231, .number = &player.protectionPlus2,      .flag = nullptr,                     .count = 1},
    {.position = 352, .number = &player.goblinLairKeeps,      .flag = nullptr,                     .count = 1},
    {.position = 353, .number = &player.trollLairKeeps,       .flag = nullptr,                     .count = 1},
};
// clang-format on

constexpr int objectRowWidth = 7;
// Each active spell record travels as four integers, in the order of activeSpellFields.
constexpr int activeSpellInts = activeSpellCount * 4;
// The first 50 of those integers go to one block of positions and the rest to another.
constexpr int firstActiveSpellIntsSaved = 50;
// The automap takes every position from its start to the end of the buffer.
constexpr int automapSavedCells = saveBufferSize - SavePosition::automap;

// The seven integers of an object row in their file order.
using ObjectRowInt = std::int32_t ObjectRecord::*;
// Member pointers let copyTables walk an object row by index k from 0 to 6.
const ObjectRowInt objectRowInts[objectRowWidth] = {
    &ObjectRecord::extra,    &ObjectRecord::tableIndex, &ObjectRecord::mapNumber,
    &ObjectRecord::location, &ObjectRecord::type,       &ObjectRecord::x,
    &ObjectRecord::y};

using ActiveSpellField = std::int32_t ActiveSpellRecord::*;
const ActiveSpellField activeSpellFields[4] = {
    &ActiveSpellRecord::active, &ActiveSpellRecord::reserved, &ActiveSpellRecord::duration,
    &ActiveSpellRecord::spellIndex};

// k / 4 picks the record and k % 4 the field: k = 9 is activeSpells[2].reserved, k = 10 is
// activeSpells[2].duration.
std::int32_t& activeSpellInt(int k) {
    return activeSpells[k / 4].*activeSpellFields[k % 4];
}

// k below 50 lands at firstActiveSpells + k; from 50 on, at laterActiveSpells + k, so k = 50 goes
// to laterActiveSpells + 50.
int activeSpellPosition(int k) {
    return k < firstActiveSpellIntsSaved ? SavePosition::firstActiveSpells + k
                                         : SavePosition::laterActiveSpells + k;
}

// Visits every value that has a position, in the order the file lists them;
// copy(position, value) moves it one way or the other. Flags travel as 0 or 1.
template <typename Copy> void copyTables(Copy copy) {
    // Fields in table order; each element of a run is copied on its own.
    for (const SavedField& field : savedFields) {
        for (int i = 0; i < field.count; ++i) {
            if (field.number != nullptr) {
                copy(field.position + i, field.number[i]);
            } else {
                // Flags go through an int so both directions use the same copy: a save writes 0 or
                // 1 and leaves the flag unchanged, a load reads any non-zero value as true.
                std::int32_t flag = field.flag[i] ? 1 : 0;
                copy(field.position + i, flag);
                field.flag[i] = flag != 0;
            }
        }
    }
    // Only the saved rows travel, two integers each: row r's spell at knownSpells + 2r and its
    // skill at knownSpells + 2r + 1.
    for (int r = 0; r < savedKnownSpellRows; ++r) {
        copy(SavePosition::knownSpells + 2 * r, knownSpells[r].spellIndex);
        copy(SavePosition::knownSpells + 2 * r + 1, knownSpells[r].skillPercent);
    }
    // Row r's field k sits at objectBuffer + 7r + k, so row 3's y (k = 6) is at objectBuffer + 27.
    for (int r = 0; r < objectBufferSize; ++r) {
        for (int k = 0; k < objectRowWidth; ++k) {
            copy(SavePosition::objectBuffer + objectRowWidth * r + k,
                 objectBuffer[r].*objectRowInts[k]);
        }
    }
    // activeSpellPosition splits these integers between the two blocks.
    for (int k = 0; k < activeSpellInts; ++k) {
        copy(activeSpellPosition(k), activeSpellInt(k));
    }
    // Smith s's ware w is at smithStock + smithStockSize * s + w.
    for (int s = 0; s < smithCount; ++s) {
        for (int w = 0; w < smithStockSize; ++w) {
            copy(SavePosition::smithStock + smithStockSize * s + w, smithStock[s][w]);
        }
    }
    // The food menus fill one block for every tavern before the drink menus start their own.
    for (int t = 0; t < tavernCount; ++t) {
        for (int k = 0; k < tavernMenuSize; ++k) {
            copy(SavePosition::tavernFoodMenus + tavernMenuSize * t + k, tavernFoodMenus[t][k]);
        }
    }
    // The drink menus, laid out the same way as the food menus in their own block.
    for (int t = 0; t < tavernCount; ++t) {
        for (int k = 0; k < tavernMenuSize; ++k) {
            copy(SavePosition::tavernDrinkMenus + tavernMenuSize * t + k, tavernDrinkMenus[t][k]);
        }
    }
    // Shop s's garment i is at clothingShopStock + clothingShopStockSize * s + i.
    for (int s = 0; s < clothingShopCount; ++s) {
        for (int i = 0; i < clothingShopStockSize; ++i) {
            copy(SavePosition::clothingShopStock + clothingShopStockSize * s + i,
                 clothingShopStock[s][i]);
        }
    }
    // Automap cells travel as 0 or 1 both ways: a saved 5 loads as 1.
    for (int c = 0; c < automapSavedCells; ++c) {
        std::int32_t seen = automapSeen[c] != 0 ? 1 : 0;
        copy(SavePosition::automap + c, seen);
        automapSeen[c] = seen != 0 ? 1 : 0;
    }
}

// --- bringing loaded values into range ------------------------------------

std::int32_t inRangeOr(std::int32_t value, std::int32_t lo, std::int32_t hi,
                       std::int32_t otherwise) {
    // Unlike clampTo, an out-of-range value takes a fixed default rather than the nearer bound: a
    // facing of 9 becomes north, not south.
    return value >= lo && value <= hi ? value : otherwise;
}

void clampTo(std::int32_t& value, std::int32_t lo, std::int32_t hi) {
    // std::clamp needs lo not above hi; the map sizes are settled before positions are clamped to
    // them, so width - 1 is at least 0.
    value = std::clamp(value, lo, hi);
}

// The six named types are known, and so is any type in the counted-goods range from foodPacket to
// copper.
bool isKnownObjectType(std::int32_t type) {
    switch (type) {
    case ObjectType::potion:
    case ObjectType::armour:
    case ObjectType::weapon:
    case ObjectType::clothing:
    case ObjectType::questItem:
    case ObjectType::guildRing:
        return true;
    default:
        return type >= ObjectType::foodPacket && type <= ObjectType::copper;
    }
}

// The rows of the item table that an object row of this type points into.
std::int32_t kindCountOf(std::int32_t type) {
    // The bound a row's tableIndex must stay below for its type.
    switch (type) {
    case ObjectType::potion:
        return potionKindCount;
    case ObjectType::armour:
        return armourKindCount;
    case ObjectType::weapon:
        return weaponTableSize;
    case ObjectType::clothing:
        return clothingKindCount;
    case ObjectType::questItem:
    case ObjectType::guildRing:
        return questItemKindCount;
    default:
        // With this bound any non-negative index passes for the counted goods.
        return INT32_MAX; // the counted goods name no table row
    }
}

// A row of unknown type, place or kind is treated as gone.
void settleObjectRow(ObjectRecord& row) {
    // Only the three places the game uses count as known.
    const bool knownPlace = row.location == ObjectLocation::gone ||
                            row.location == ObjectLocation::onFloor ||
                            row.location == ObjectLocation::carried;
    // A failing row is only marked gone; its other fields stay and it keeps its place in the
    // buffer.
    if (!knownPlace || !isKnownObjectType(row.type) || row.tableIndex < 0 ||
        row.tableIndex >= kindCountOf(row.type)) {
        row.location = ObjectLocation::gone;
    }
}

// An equipment slot names a row in use of the right type, or none.
void settleSlot(std::int32_t& slot, std::int32_t type) {
    // The slot must fall below objectCount, which settleObjects clamps first, and settleObjectRow
    // has already run, so a slot on a row just marked gone is emptied too.
    if (slot < 0 || slot >= player.objectCount || objectBuffer[slot].type != type ||
        objectBuffer[slot].location == ObjectLocation::gone) {
        slot = noObjectRow;
    }
}

void settleName(std::string& name) {
    // Keeps printable ASCII (32 to 126) and stops adding once maxNameLength characters are kept:
    // "Ann\tB" becomes "AnnB".
    std::string kept;
    for (const char c : name) {
        if (c >= 32 && c < 127 && kept.size() < maxNameLength) {
            kept += c;
        }
    }
    name = kept;
}

void settlePositionAndClock() {
    PlayerRecord& q = player;
    // A scenario outside city to arena becomes the City.
    q.scenario = inRangeOr(q.scenario, Scenario::city, Scenario::arena, Scenario::city);
    // The map number must name one of the automap's planes.
    q.mapNumber = inRangeOr(q.mapNumber, 0, automapPlanes - 1, 0);
    // Sizes are settled before x and y are clamped to them: a width of 0 becomes 64, so x then
    // ranges over 0 to 63.
    q.mapWidth = inRangeOr(q.mapWidth, 1, 64, 64);
    q.mapHeight = inRangeOr(q.mapHeight, 1, 64, 64);
    // The previous position is held to the same map as the current one.
    clampTo(q.x, 0, q.mapWidth - 1);
    clampTo(q.previousX, 0, q.mapWidth - 1);
    clampTo(q.y, 0, q.mapHeight - 1);
    clampTo(q.previousY, 0, q.mapHeight - 1);
    q.facing = inRangeOr(q.facing, Facing::west, Facing::south, Facing::north);
    // std::clamp lets a NaN through, since every comparison with it is false, so a non-finite
    // offset is reset first.
    if (!std::isfinite(q.cellOffset)) {
        q.cellOffset = 1.0f;
    }
    q.cellOffset = std::clamp(q.cellOffset, 0.0f, 2.0f);
    // A zone out of range becomes noZone, not zone 0.
    q.zone = inRangeOr(q.zone, 0, zoneRectCount - 1, noZone);
    q.textureSet = inRangeOr(q.textureSet, 0, textureSetCount - 1, 0);
    // Info pages count from 1, so an out-of-range page becomes the first.
    q.infoPage = inRangeOr(q.infoPage, 1, infoPageCount, 1);

    // An unknown daylight phase becomes phase 0.
    q.daylightPhase = inRangeOr(q.daylightPhase, 0, 7, 0);
    clampTo(q.minute, 0, 59);
    clampTo(q.hour, 0, 23);
    // The day is held to 1 to 31 whatever the month.
    clampTo(q.day, 1, 31);
    clampTo(q.month, 1, 12);
    clampTo(q.year, 0, INT32_MAX);
}

void settleCharacter() {
    PlayerRecord& q = player;
    settleName(q.name);
    // An unknown sex becomes Sex::none.
    q.sex = inRangeOr(q.sex, Sex::none, Sex::female, Sex::none);
    // A mode the game does not know becomes the full-screen mode a save is made from.
    switch (q.screenMode) {
    case ScreenMode::fullScreen:
    case ScreenMode::maze:
    case ScreenMode::location:
    case ScreenMode::encounter:
    case ScreenMode::death:
    case ScreenMode::objectList:
        break;
    default:
        q.screenMode = ScreenMode::fullScreen;
    }
    // The square indexes fixedEncounterDone's 32 flags; outside 0 to 31 it becomes 0 and the
    // pending encounter is dropped with it.
    if (q.fixedEncounterSquare < 0 || q.fixedEncounterSquare > 31) {
        q.fixedEncounterSquare = 0;
        q.fixedEncounter = false;
    }
    // Counted goods, locker counts and balances are only kept non-negative; they have no upper
    // bound here.
    for (std::int32_t* count :
         {&q.silverCoins, &q.goldCoins, &q.copperCoins, &q.foodPackets, &q.torches, &q.waterFlasks,
          &q.timepieces, &q.crystals, &q.jewels, &q.gems, &q.compasses, &q.keys}) {
        clampTo(*count, 0, INT32_MAX);
    }
    for (std::int32_t& count : q.guildLocker) {
        clampTo(count, 0, INT32_MAX);
    }
    for (std::int32_t& balance : q.accountBalance) {
        clampTo(balance, 0, INT32_MAX);
    }
    // Ring charges are held to 0 to 99 and alignment to 0 to 255.
    clampTo(q.guildRingCharges, 0, 99);
    clampTo(q.alignment, 0, 255);
    // Store goodwill and each smith's standing are held to 0 to 4.
    clampTo(q.storeGoodwill, 0, 4);
    for (std::int32_t& standing : q.smithStanding) {
        clampTo(standing, 0, 4);
    }
    // The oracle's wisdom count is held to 0 to 10.
    clampTo(q.oracleWisdomCount, 0, 10);
    // A lair's kept item must be 0 to questItemKindCount, or it becomes 0.
    for (std::int32_t* kept : {&q.goblinLairKeeps, &q.trollLairKeeps}) {
        *kept = inRangeOr(*kept, 0, questItemKindCount, 0);
    }
}

// Needs, hit points, statistics, drink, timers and practice counts move by a
// few points at a time, and not every step is saturated: a door's bump takes
// hit points in the very pass that finds the character dead. No game comes
// near a billion in any of them (a level adds at most the stamina), so that
// bound keeps every real value and leaves every step room inside the int.
constexpr std::int32_t counterLimit = 1000000000;

// Each counter is held to plus or minus a billion: a loaded hunger of -2000000000 becomes
// -1000000000.
void settleCounters() {
    PlayerRecord& q = player;
    for (std::int32_t* counter :
         {&q.hunger,         &q.thirst,        &q.foodTally,       &q.intoxication,
          &q.hitPoints,      &q.maxHitPoints,  &q.stamina,         &q.charisma,
          &q.strength,       &q.intelligence,  &q.wisdom,          &q.skill,
          &q.speed,          &q.stealth,       &q.charmSuccesses,  &q.trickSuccesses,
          &q.hitSuccesses,   &q.noticeability, &q.treasureFinding, &q.protectionPlus1,
          &q.protectionPlus2}) {
        clampTo(*counter, -counterLimit, counterLimit);
    }
    // Invulnerability timers count as counters too.
    for (std::int32_t& timer : q.invulnerabilities) {
        clampTo(timer, -counterLimit, counterLimit);
    }
}

void settleObjects() {
    // objectCount is settled before the slots below are checked against it.
    clampTo(player.objectCount, 0, objectBufferSize);
    // Every row of the buffer is checked, including rows at or above objectCount.
    for (ObjectRecord& row : objectBuffer) {
        settleObjectRow(row);
    }
    // Weapon slots must point at weapon rows, the armour slots at armour rows, each clothing slot
    // at a clothing row.
    settleSlot(player.primaryWeapon, ObjectType::weapon);
    settleSlot(player.secondaryWeapon, ObjectType::weapon);
    settleSlot(player.headArmour, ObjectType::armour);
    settleSlot(player.bodyArmour, ObjectType::armour);
    settleSlot(player.legArmour, ObjectType::armour);
    settleSlot(player.armArmour, ObjectType::armour);
    for (std::int32_t& slot : player.clothing) {
        settleSlot(slot, ObjectType::clothing);
    }
}

// The rows in use that name a spell move up over those that do not, so the
// count is the spells the character can cast; the rest are empty, as a new
// character's are, with no skill left behind by a row that moved up.
void settleSpells() {
    // Rows beyond the saved ones were never loaded, so the count is held to savedKnownSpellRows
    // before any row is read.
    const std::int32_t rowsInUse = std::clamp(player.knownSpellCount, 0, savedKnownSpellRows);
    std::int32_t kept = 0;
    // Compacts in place: rows [A, bad, B] with a count of 3 become [A, B, empty] with a count of
    // 2.
    for (int r = 0; r < rowsInUse; ++r) {
        const KnownSpellRecord row = knownSpells[r];
        if (row.spellIndex >= 0 && row.spellIndex < spellCount) {
            // kept never passes r, so a write never lands on a row not yet read.
            knownSpells[kept++] = row;
        }
    }
    player.knownSpellCount = kept;
    // Every later row, saved or not, becomes noSpell with no skill.
    for (int r = kept; r < knownSpellRows; ++r) {
        knownSpells[r] = {noSpell, 0};
    }
    // Practice is a counter like the others.
    for (KnownSpellRecord& row : knownSpells) {
        // Skill is clamped on every row, including the emptied ones.
        clampTo(row.skillPercent, -counterLimit, counterLimit);
    }
    // An active index out of range becomes 0.
    player.activeSpellIndex = inRangeOr(player.activeSpellIndex, 0, activeSpellCount - 1, 0);
    for (ActiveSpellRecord& row : activeSpells) {
        // An active spell naming no known spell is cleared whole: active, reserved, duration and
        // spell index all become 0.
        if (row.spellIndex < 0 || row.spellIndex >= spellCount) {
            row = ActiveSpellRecord{.active = 0, .reserved = 0, .duration = 0, .spellIndex = 0};
        }
    }
}

void settleDayTables() {
    for (auto& stock : smithStock) {
        for (std::int32_t& ware : stock) {
            // A smith's ware, a dish or a drink out of range becomes entry 0 of its table.
            ware = inRangeOr(ware, 0, smithWareCount - 1, 0);
        }
    }
    for (auto& menu : tavernFoodMenus) {
        for (std::int32_t& dish : menu) {
            dish = inRangeOr(dish, 0, dishCount - 1, 0);
        }
    }
    for (auto& menu : tavernDrinkMenus) {
        for (std::int32_t& drink : menu) {
            drink = inRangeOr(drink, 0, drinkCount - 1, 0);
        }
    }
    for (auto& stock : clothingShopStock) {
        for (std::int32_t& garment : stock) {
            // Garments are clamped to the nearest shop garment row rather than reset.
            clampTo(garment, firstShopGarmentRow, lastShopGarmentRow);
        }
    }
}

float parseSavedFloat(const std::string& line) {
    // strtod reads a leading number and gives 0 when the line has none; an overflow gives an
    // infinity, which the next test turns into 1.
    const double value = std::strtod(line.c_str(), nullptr);
    if (!std::isfinite(value)) {
        return 1.0f;
    }
    // Held to a million either way so the cast to float stays in range; settlePositionAndClock
    // later narrows it to 0 to 2.
    return static_cast<float>(std::clamp(value, -1.0e6, 1.0e6));
}

std::string_view withoutCarriageReturn(std::string_view line) {
    // Lets a file with CRLF line ends load.
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

// Where the line from p ends: its line feed, or the end of the text.
const char* lineEnd(const char* p, const char* end) {
    // memchr finds the feed without a per-character loop.
    const void* feed = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
    return feed != nullptr ? static_cast<const char*>(feed) : end;
}

} // namespace

void fillSaveBuffer() {
    // The first three positions are written only here.
    saveBuffer[0] = player.sex;
    saveBuffer[1] = player.hitPoints;
    saveBuffer[2] = player.maxHitPoints;
    // The save direction: each value is written into its buffer position.
    copyTables([](int position, std::int32_t& value) { saveBuffer[position] = value; });
    // A save is always made from the save menu's screen.
    saveBuffer[screenModePosition] = ScreenMode::fullScreen;
}

std::string saveFileText() {
    std::ostringstream out;
    // The name first, then the cell offset through the stream's default format, which keeps six
    // significant digits.
    out << player.name << '\n' << static_cast<double>(player.cellOffset) << '\n';
    // One value per line, so a save has 2 + saveBufferSize lines.
    for (const std::int32_t value : saveBuffer) {
        out << value << '\n';
    }
    return out.str();
}

// A scan by hand over the whole text: a save is 24578 lines, and a stream's
// getline and strtoll on each took half of a load's time.
bool readSaveFile(std::string_view text, SaveFileContents& out) {
    // Text that reached the read limit may have been cut inside a line; everything after the last
    // feed is dropped, and text with no feed at all becomes empty and fails at the name.
    if (text.size() >= saveFileByteLimit) {
        // The read may have stopped inside a line: that line is not whole.
        const std::size_t lastFeed = text.rfind('\n');
        text = text.substr(0, lastFeed == std::string_view::npos ? 0 : lastFeed + 1);
    }
    const char* p = text.data();
    const char* const end = p + text.size();
    SaveFileContents read;
    // A line ends at a line feed or at the end of the text; nothing after the
    // last line feed is a line.
    for (int line = 0; line < 2; ++line) {
        // A missing name or offset line makes the file unreadable.
        if (p == end) {
            return false;
        }
        const char* const e = lineEnd(p, end);
        const std::string_view value =
            withoutCarriageReturn(std::string_view(p, static_cast<std::size_t>(e - p)));
        if (line == 0) {
            read.name = std::string(value);
        } else {
            read.cellOffset = parseSavedFloat(std::string(value));
        }
        // Steps past the feed; at the end of the text p stays there.
        p = e == end ? e : e + 1;
    }
    // Every value is written before the file counts as whole: they need no
    // clearing first (clearing took a tenth of a load).
    const std::unique_ptr<std::int32_t[]> values(new std::int32_t[saveBufferSize]);
    std::int32_t* const first = values.get();
    // How many values have been read; it must reach saveBufferSize for the file to count.
    int count = 0;
    for (; count < saveBufferSize && p != end; ++count) {
        // Most lines are one digit (the automap's flags, most counts): those
        // are taken at once, with either line end.
        const unsigned digit = static_cast<unsigned char>(p[0]) - unsigned{'0'};
        // At least two characters are needed before p[1] is read.
        if (digit <= 9 && end - p >= 2) {
            if (p[1] == '\n') {
                first[count] = static_cast<std::int32_t>(digit);
                p += 2;
                continue;
            }
            // A digit then CR and LF, such as "7\r\n".
            if (p[1] == '\r' && end - p >= 3 && p[2] == '\n') {
                first[count] = static_cast<std::int32_t>(digit);
                p += 3;
                continue;
            }
        }
        // Anything else, such as a sign or several digits, goes to scanWholeNumber, which gives
        // the value and where it stopped.
        const ScannedNumber scanned = scanWholeNumber(p, end, LeadingBlanks::whiteSpace);
        first[count] = scanned.value;
        p = scanned.next;
        // Whatever follows the number on its line is skipped.
        if (p != end && *p != '\n') {
            p = lineEnd(p, end);
        }
        // The last line may have no feed, and the loop ends there.
        if (p != end) {
            ++p; // the line feed
        }
    }
    // Too few values make the file damaged; lines after the last needed value are ignored.
    if (count < saveBufferSize) {
        return false;
    }
    // out is assigned only here, so a failed read leaves the caller's contents as they were.
    read.values.assign(first, first + saveBufferSize);
    out = std::move(read);
    return true;
}

bool readSaveFile(std::istream& in, SaveFileContents& out) {
    // At most saveFileByteLimit bytes are read; the string is cut to what arrived, and a read that
    // filled it gets the partial-line trim.
    std::string text(saveFileByteLimit, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return readSaveFile(std::string_view(text), out);
}

SaveFileRead readSaveFileAt(const std::string& path, SaveFileContents& out) {
    // No text at all is reported as missing; text that does not parse is reported as damaged.
    const std::optional<std::string> text = readRegularFile(path, saveFileByteLimit);
    if (!text) {
        return SaveFileRead::missing;
    }
    return readSaveFile(std::string_view(*text), out) ? SaveFileRead::read : SaveFileRead::damaged;
}

void applySaveFile(const SaveFileContents& contents) {
    // readSaveFile always yields saveBufferSize values; a shorter list leaves the later positions
    // of saveBuffer as they were.
    const std::size_t count = std::min<std::size_t>(contents.values.size(), saveBufferSize);
    std::copy_n(contents.values.begin(), count, saveBuffer);
    player.name = contents.name;
    player.cellOffset = contents.cellOffset;
    // The load direction: each value is taken from its buffer position.
    copyTables([](int position, std::int32_t& value) { value = saveBuffer[position]; });
    // The settle passes come after every value is in place; positions go first so the map size
    // bounds x and y, and objects before slots inside settleObjects.
    settlePositionAndClock();
    settleCharacter();
    settleCounters();
    settleObjects();
    settleSpells();
    settleDayTables();
}
