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

std::int32_t saveBuffer[saveBufferSize];

namespace {

// One field of the record, or a run of array elements, at its position.
struct SavedField {
    int position;
    std::int32_t* number;
    bool* flag;
    int count;
};

const SavedField savedFields[] = {
    {3, &player.scenario, nullptr, 1},
    {4, &player.mapNumber, nullptr, 1},
    {5, &player.mapWidth, nullptr, 1},
    {6, &player.mapHeight, nullptr, 1},
    {7, &player.x, nullptr, 1},
    {8, &player.previousX, nullptr, 1},
    {9, &player.y, nullptr, 1},
    {10, &player.previousY, nullptr, 1},
    {11, &player.facing, nullptr, 1},
    {12, &player.frontWall, nullptr, 1},
    {13, &player.backWall, nullptr, 1},
    {14, &player.leftWall, nullptr, 1},
    {15, &player.rightWall, nullptr, 1},
    {16, &player.frontWallHeight, nullptr, 1},
    {17, &player.leftWallHeight, nullptr, 1},
    {18, &player.rightWallHeight, nullptr, 1},
    {19, &player.cellFloor, nullptr, 1},
    {20, &player.cellCeiling, nullptr, 1},
    {21, &player.placeId, nullptr, 1},
    {22, &player.locationCode, nullptr, 1},
    {23, nullptr, &player.alive, 1},
    {24, &player.teleportMark, nullptr, 1},
    {25, &player.objectCount, nullptr, 1},
    {26, &player.infoPage, nullptr, 1},
    {27, &player.primaryWeapon, nullptr, 1},
    {28, &player.secondaryWeapon, nullptr, 1},
    {29, &player.headArmour, nullptr, 1},
    {30, &player.bodyArmour, nullptr, 1},
    {31, &player.legArmour, nullptr, 1},
    {32, &player.armArmour, nullptr, 1},
    {33, &player.daylightPhase, nullptr, 1},
    {34, &player.minute, nullptr, 1},
    {35, &player.hour, nullptr, 1},
    {36, &player.day, nullptr, 1},
    {37, &player.month, nullptr, 1},
    {38, &player.year, nullptr, 1},
    {39, &player.stamina, nullptr, 1},
    {40, &player.charisma, nullptr, 1},
    {41, &player.strength, nullptr, 1},
    {42, &player.intelligence, nullptr, 1},
    {43, &player.wisdom, nullptr, 1},
    {44, &player.skill, nullptr, 1},
    {45, &player.maxHitPoints, nullptr, 1},
    {46, &player.hitPoints, nullptr, 1},
    {47, &player.experience, nullptr, 1},
    {48, &player.level, nullptr, 1},
    {49, &player.charmSuccesses, nullptr, 1},
    {50, &player.trickSuccesses, nullptr, 1},
    {51, &player.hitSuccesses, nullptr, 1},
    {52, &player.speed, nullptr, 1},
    {53, &player.stealth, nullptr, 1},
    {54, nullptr, &player.debugPanelShown, 1},
    {55, nullptr, &player.reservedFlag1, 1},
    {56, nullptr, &player.fKeyToggle, 1},
    {57, nullptr, &player.miniMapShown, 1},
    {58, &player.silverCoins, nullptr, 1},
    {59, &player.goldCoins, nullptr, 1},
    {60, &player.copperCoins, nullptr, 1},
    {61, &player.foodPackets, nullptr, 1},
    {62, &player.torches, nullptr, 1},
    {63, &player.waterFlasks, nullptr, 1},
    {64, &player.timepieces, nullptr, 1},
    {65, &player.crystals, nullptr, 1},
    {66, &player.jewels, nullptr, 1},
    {67, &player.gems, nullptr, 1},
    {68, &player.compasses, nullptr, 1},
    {69, &player.keys, nullptr, 1},
    {70, nullptr, &player.reservedFlag2, 1},
    {71, nullptr, &player.reservedFlag3, 1},
    {72, &player.sex, nullptr, 1},
    {73, &player.zone, nullptr, 1},
    {74, &player.textureSet, nullptr, 1},
    {75, &player.reservedValue, nullptr, 1},
    {76, &player.screenMode, nullptr, 1},
    {77, &player.viewLocationCode, nullptr, 1},
    {80, nullptr, &player.fixedEncounter, 1},
    {81, &player.fixedEncounterSquare, nullptr, 1},
    {82, &player.thirst, nullptr, 1},
    {83, &player.hunger, nullptr, 1},
    {84, &player.foodTally, nullptr, 1},
    {85, &player.intoxication, nullptr, 1},
    {86, nullptr, player.guildFirstVisit, 12},
    {98, nullptr, player.fixedEncounterDone, 32},
    {130, player.guildMembership, nullptr, 14},
    {144, &player.guildRingCharges, nullptr, 1},
    {145, &player.alignment, nullptr, 1},
    {146, player.guildLocker, nullptr, 12},
    {158, &player.knownSpellCount, nullptr, 1},
    {159, &player.activeSpellIndex, nullptr, 1},
    {160, &player.hovelStanding, nullptr, 1},
    {161, &player.storeGoodwill, nullptr, 1},
    {162, player.smithStanding, nullptr, 4},
    {166, player.accountOpen, nullptr, 9},
    {175, player.accountBalance, nullptr, 9},
    {184, player.clothing, nullptr, 4},
    {188, nullptr, &player.goblinKingMet, 1},
    {189, nullptr, &player.goblinKingDefied, 1},
    {190, nullptr, &player.goblinKingSlain, 1},
    {191, nullptr, &player.goblinFightPending, 1},
    {192, nullptr, &player.goblinRingHalfGiven, 1},
    {193, nullptr, &player.trollKingMet, 1},
    {194, nullptr, &player.trollKingDefied, 1},
    {195, nullptr, &player.trollKingSlain, 1},
    {196, nullptr, &player.trollFightPending, 1},
    {197, nullptr, &player.trollRingHalfGiven, 1},
    {198, nullptr, &player.oracleRefused, 1},
    {199, &player.oracleRefusalDay, nullptr, 1},
    {200, &player.oracleRefusalMonth, nullptr, 1},
    {201, &player.oracleRefusalYear, nullptr, 1},
    {202, &player.oracleWisdomCount, nullptr, 1},
    {203, player.healerVisitDay, nullptr, 2},
    {205, player.healerVisitHour, nullptr, 2},
    {207, player.healerVisitMinute, nullptr, 2},
    {209, &player.treasureFinding, nullptr, 1},
    {210, &player.invisible, nullptr, 1},
    {211, player.diseases, nullptr, 4},
    {215, player.poisons, nullptr, 4},
    {219, &player.deluded, nullptr, 1},
    {220, player.invulnerabilities, nullptr, 9},
    {229, &player.noticeability, nullptr, 1},
    {230, &player.protectionPlus1, nullptr, 1},
    {231, &player.protectionPlus2, nullptr, 1},
    {352, &player.goblinLairKeeps, nullptr, 1},
    {353, &player.trollLairKeeps, nullptr, 1},
};

constexpr int screenModePosition = 76;
constexpr int objectRowWidth = 7;
constexpr int activeSpellInts = activeSpellCount * 4;
constexpr int firstActiveSpellIntsSaved = 50;
constexpr int automapSavedCells = saveBufferSize - SavePosition::automap;

// The seven integers of an object row in their file order.
using ObjectRowInt = std::int32_t ObjectRecord::*;
const ObjectRowInt objectRowInts[objectRowWidth] = {
    &ObjectRecord::extra,    &ObjectRecord::tableIndex, &ObjectRecord::mapNumber,
    &ObjectRecord::location, &ObjectRecord::type,       &ObjectRecord::x,
    &ObjectRecord::y};

using ActiveSpellField = std::int32_t ActiveSpellRecord::*;
const ActiveSpellField activeSpellFields[4] = {
    &ActiveSpellRecord::active, &ActiveSpellRecord::reserved, &ActiveSpellRecord::duration,
    &ActiveSpellRecord::spellIndex};

std::int32_t& activeSpellInt(int k) {
    return activeSpells[k / 4].*activeSpellFields[k % 4];
}

int activeSpellPosition(int k) {
    return k < firstActiveSpellIntsSaved ? SavePosition::firstActiveSpells + k
                                         : SavePosition::laterActiveSpells + k;
}

// Visits every value that has a position, in the order the file lists them;
// copy(position, value) moves it one way or the other. Flags travel as 0 or 1.
template <typename Copy> void copyTables(Copy copy) {
    for (const SavedField& field : savedFields) {
        for (int i = 0; i < field.count; ++i) {
            if (field.number != nullptr) {
                copy(field.position + i, field.number[i]);
            } else {
                std::int32_t flag = field.flag[i] ? 1 : 0;
                copy(field.position + i, flag);
                field.flag[i] = flag != 0;
            }
        }
    }
    for (int r = 0; r < savedKnownSpellRows; ++r) {
        copy(SavePosition::knownSpells + 2 * r, knownSpells[r].spellIndex);
        copy(SavePosition::knownSpells + 2 * r + 1, knownSpells[r].skillPercent);
    }
    for (int r = 0; r < objectBufferSize; ++r) {
        for (int k = 0; k < objectRowWidth; ++k) {
            copy(SavePosition::objectBuffer + objectRowWidth * r + k,
                 objectBuffer[r].*objectRowInts[k]);
        }
    }
    for (int k = 0; k < activeSpellInts; ++k) {
        copy(activeSpellPosition(k), activeSpellInt(k));
    }
    for (int s = 0; s < smithCount; ++s) {
        for (int w = 0; w < smithStockSize; ++w) {
            copy(SavePosition::smithStock + smithStockSize * s + w, smithStock[s][w]);
        }
    }
    for (int t = 0; t < tavernCount; ++t) {
        for (int k = 0; k < tavernMenuSize; ++k) {
            copy(SavePosition::tavernFoodMenus + tavernMenuSize * t + k, tavernFoodMenus[t][k]);
        }
    }
    for (int t = 0; t < tavernCount; ++t) {
        for (int k = 0; k < tavernMenuSize; ++k) {
            copy(SavePosition::tavernDrinkMenus + tavernMenuSize * t + k, tavernDrinkMenus[t][k]);
        }
    }
    for (int s = 0; s < clothingShopCount; ++s) {
        for (int i = 0; i < clothingShopStockSize; ++i) {
            copy(SavePosition::clothingShopStock + clothingShopStockSize * s + i,
                 clothingShopStock[s][i]);
        }
    }
    for (int c = 0; c < automapSavedCells; ++c) {
        std::int32_t seen = automapSeen[c] != 0 ? 1 : 0;
        copy(SavePosition::automap + c, seen);
        automapSeen[c] = seen != 0 ? 1 : 0;
    }
}

// --- bringing loaded values into range ------------------------------------

std::int32_t inRangeOr(std::int32_t value, std::int32_t lo, std::int32_t hi,
                       std::int32_t otherwise) {
    return value >= lo && value <= hi ? value : otherwise;
}

void clampTo(std::int32_t& value, std::int32_t lo, std::int32_t hi) {
    value = std::clamp(value, lo, hi);
}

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
        return INT32_MAX; // the counted goods name no table row
    }
}

// A row of unknown type, place or kind is treated as gone.
void settleObjectRow(ObjectRecord& row) {
    const bool knownPlace = row.location == ObjectLocation::gone ||
                            row.location == ObjectLocation::onFloor ||
                            row.location == ObjectLocation::carried;
    if (!knownPlace || !isKnownObjectType(row.type) || row.tableIndex < 0 ||
        row.tableIndex >= kindCountOf(row.type)) {
        row.location = ObjectLocation::gone;
    }
}

// An equipment slot names a row in use of the right type, or none.
void settleSlot(std::int32_t& slot, std::int32_t type) {
    if (slot < 0 || slot >= player.objectCount || objectBuffer[slot].type != type ||
        objectBuffer[slot].location == ObjectLocation::gone) {
        slot = noObjectRow;
    }
}

void settleName(std::string& name) {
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
    q.scenario = inRangeOr(q.scenario, Scenario::city, Scenario::arena, Scenario::city);
    q.mapNumber = inRangeOr(q.mapNumber, 0, automapPlanes - 1, 0);
    q.mapWidth = inRangeOr(q.mapWidth, 1, 64, 64);
    q.mapHeight = inRangeOr(q.mapHeight, 1, 64, 64);
    clampTo(q.x, 0, q.mapWidth - 1);
    clampTo(q.previousX, 0, q.mapWidth - 1);
    clampTo(q.y, 0, q.mapHeight - 1);
    clampTo(q.previousY, 0, q.mapHeight - 1);
    q.facing = inRangeOr(q.facing, Facing::west, Facing::south, Facing::north);
    if (!std::isfinite(q.cellOffset)) {
        q.cellOffset = 1.0f;
    }
    q.cellOffset = std::clamp(q.cellOffset, 0.0f, 2.0f);
    q.zone = inRangeOr(q.zone, 0, zoneRectCount - 1, noZone);
    q.textureSet = inRangeOr(q.textureSet, 0, textureSetCount - 1, 0);
    q.infoPage = inRangeOr(q.infoPage, 1, infoPageCount, 1);

    q.daylightPhase = inRangeOr(q.daylightPhase, 0, 7, 0);
    clampTo(q.minute, 0, 59);
    clampTo(q.hour, 0, 23);
    clampTo(q.day, 1, 31);
    clampTo(q.month, 1, 12);
    clampTo(q.year, 0, INT32_MAX);
}

void settleCharacter() {
    PlayerRecord& q = player;
    settleName(q.name);
    q.sex = inRangeOr(q.sex, Sex::none, Sex::female, Sex::none);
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
    if (q.fixedEncounterSquare < 0 || q.fixedEncounterSquare > 31) {
        q.fixedEncounterSquare = 0;
        q.fixedEncounter = false;
    }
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
    clampTo(q.guildRingCharges, 0, 99);
    clampTo(q.alignment, 0, 255);
    clampTo(q.storeGoodwill, 0, 4);
    for (std::int32_t& standing : q.smithStanding) {
        clampTo(standing, 0, 4);
    }
    clampTo(q.oracleWisdomCount, 0, 10);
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
    for (std::int32_t& timer : q.invulnerabilities) {
        clampTo(timer, -counterLimit, counterLimit);
    }
}

void settleObjects() {
    clampTo(player.objectCount, 0, objectBufferSize);
    for (ObjectRecord& row : objectBuffer) {
        settleObjectRow(row);
    }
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
    const std::int32_t rowsInUse = std::clamp(player.knownSpellCount, 0, savedKnownSpellRows);
    std::int32_t kept = 0;
    for (int r = 0; r < rowsInUse; ++r) {
        const KnownSpellRecord row = knownSpells[r];
        if (row.spellIndex >= 0 && row.spellIndex < spellCount) {
            knownSpells[kept++] = row;
        }
    }
    player.knownSpellCount = kept;
    for (int r = kept; r < knownSpellRows; ++r) {
        knownSpells[r] = {noSpell, 0};
    }
    // Practice is a counter like the others.
    for (KnownSpellRecord& row : knownSpells) {
        clampTo(row.skillPercent, -counterLimit, counterLimit);
    }
    player.activeSpellIndex = inRangeOr(player.activeSpellIndex, 0, activeSpellCount - 1, 0);
    for (ActiveSpellRecord& row : activeSpells) {
        if (row.spellIndex < 0 || row.spellIndex >= spellCount) {
            row = ActiveSpellRecord{0, 0, 0, 0};
        }
    }
}

void settleDayTables() {
    for (auto& stock : smithStock) {
        for (std::int32_t& ware : stock) {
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
            clampTo(garment, firstShopGarmentRow, lastShopGarmentRow);
        }
    }
}

float parseSavedFloat(const std::string& line) {
    const double value = std::strtod(line.c_str(), nullptr);
    if (!std::isfinite(value)) {
        return 1.0f;
    }
    return static_cast<float>(std::clamp(value, -1.0e6, 1.0e6));
}

std::string_view withoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

// Where the line from p ends: its line feed, or the end of the text.
const char* lineEnd(const char* p, const char* end) {
    const void* feed = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
    return feed != nullptr ? static_cast<const char*>(feed) : end;
}

} // namespace

void fillSaveBuffer() {
    saveBuffer[0] = player.sex;
    saveBuffer[1] = player.hitPoints;
    saveBuffer[2] = player.maxHitPoints;
    copyTables([](int position, std::int32_t& value) { saveBuffer[position] = value; });
    // A save is always made from the save menu's screen.
    saveBuffer[screenModePosition] = ScreenMode::fullScreen;
}

std::string saveFileText() {
    std::ostringstream out;
    out << player.name << '\n' << static_cast<double>(player.cellOffset) << '\n';
    for (const std::int32_t value : saveBuffer) {
        out << value << '\n';
    }
    return out.str();
}

// A scan by hand over the whole text: a save is 24578 lines, and a stream's
// getline and strtoll on each took half of a load's time.
bool readSaveFile(std::string_view text, SaveFileContents& out) {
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
        p = e == end ? e : e + 1;
    }
    // Every value is written before the file counts as whole: they need no
    // clearing first (clearing took a tenth of a load).
    const std::unique_ptr<std::int32_t[]> values(new std::int32_t[saveBufferSize]);
    std::int32_t* const first = values.get();
    int count = 0;
    for (; count < saveBufferSize && p != end; ++count) {
        // Most lines are one digit (the automap's flags, most counts): those
        // are taken at once, with either line end.
        const unsigned digit = static_cast<unsigned char>(p[0]) - unsigned{'0'};
        if (digit <= 9 && end - p >= 2) {
            if (p[1] == '\n') {
                first[count] = static_cast<std::int32_t>(digit);
                p += 2;
                continue;
            }
            if (p[1] == '\r' && end - p >= 3 && p[2] == '\n') {
                first[count] = static_cast<std::int32_t>(digit);
                p += 3;
                continue;
            }
        }
        const ScannedNumber scanned = scanWholeNumber(p, end, LeadingBlanks::whiteSpace);
        first[count] = scanned.value;
        p = scanned.next;
        if (p != end && *p != '\n') {
            p = lineEnd(p, end);
        }
        if (p != end) {
            ++p; // the line feed
        }
    }
    if (count < saveBufferSize) {
        return false;
    }
    read.values.assign(first, first + saveBufferSize);
    out = std::move(read);
    return true;
}

bool readSaveFile(std::istream& in, SaveFileContents& out) {
    std::string text(saveFileByteLimit, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return readSaveFile(std::string_view(text), out);
}

SaveFileRead readSaveFileAt(const std::string& path, SaveFileContents& out) {
    const std::optional<std::string> text = readRegularFile(path, saveFileByteLimit);
    if (!text) {
        return SaveFileRead::missing;
    }
    return readSaveFile(std::string_view(*text), out) ? SaveFileRead::read : SaveFileRead::damaged;
}

void applySaveFile(const SaveFileContents& contents) {
    const std::size_t count = std::min<std::size_t>(contents.values.size(), saveBufferSize);
    std::copy_n(contents.values.begin(), count, saveBuffer);
    player.name = contents.name;
    player.cellOffset = contents.cellOffset;
    copyTables([](int position, std::int32_t& value) { value = saveBuffer[position]; });
    settlePositionAndClock();
    settleCharacter();
    settleCounters();
    settleObjects();
    settleSpells();
    settleDayTables();
}
