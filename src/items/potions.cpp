/*
 * Turns a potion kind into its effect on the player record and into the words of its menu, and
 * retires a drunk potion's row. Each kind indexes one row of potionEffects, which names a field of
 * the player, which counter of it, how to change it and by how much. countersOf maps that field to
 * the values in the global player record, and changed computes each new value. A kind outside the
 * table reads as a harmless unknown potion and changes nothing. Object buffer rows are checked
 * with isPotionInUse before they are read or removed.
 */
#include "items/potions.h"

#include <algorithm>
#include <iterator>

#include "items/object_buffer.h"
#include "shell/counts.h"
#include "world/player_record.h"

namespace {

// The fields a potion can change; poisons, diseases and invulnerabilities
// are rows of counters.
enum class Field {
    thirst,
    intoxication,
    hitPoints,
    invisible,
    poisons,
    diseases,
    deluded,
    invulnerabilities,
    noticeability,
    strength,
    intelligence,
    charisma,
    speed,
    protectionPlus1,
    protectionPlus2,
    treasureFinding
};

// How changed turns the old value and the amount into the new value; every add goes through
// saturatedSum first, so sums stop at the int32 limits instead of wrapping.
enum class Change {
    add,          // no bound but the int's
    addFloorZero, // a result below 0 becomes 0
    addCapped,    // a result above maxHitPoints becomes maxHitPoints
    setTo,        // the amount replaces the value
    // The amount is ignored; the value becomes player.maxHitPoints, whatever the field.
    setToMaxHitPoints
};

// Which counter of a row the effect changes; every one of them.
constexpr std::int32_t everyCounter = -1;

// One kind's effect: field picks a single value or a row of counters, counter picks within a row,
// and change with amount says how it moves.
struct PotionEffect {
    Field field;
    std::int32_t counter; // for the rows of counters, else 0
    Change change;
    std::int32_t amount;
};

// One row per kind, in table order: the row number is the kind.
// clang-format off
const PotionEffect potionEffects[] = {
    {.field = Field::thirst,            .counter = 0,            .change = Change::addFloorZero,      .amount = -2}, // Water
    {.field = Field::intoxication,      .counter = 0,            .change = Change::add,               .amount = 3},  // Wine
    {.field = Field::intoxication,      .counter = 0,            .change = Change::add,               .amount = 4},  // Spirits
    {.field = Field::thirst,            .counter = 0,            .change = Change::addFloorZero,      .amount = -3}, // Milk
    {.field = Field::thirst,            .counter = 0,            .change = Change::addFloorZero,      .amount = -3}, // Fruit Juice
    {.field = Field::thirst,            .counter = 0,            .change = Change::addFloorZero,      .amount = -2}, // Mineral Water
    {.field = Field::thirst,            .counter = 0,            .change = Change::add,               .amount = 3},  // Saltwater
    {.field = Field::invisible,         .counter = 0,            .change = Change::setTo,             .amount = 1},  // Invisibility
    {.field = Field::thirst,            .counter = 0,            .change = Change::add,               .amount = 2},  // Vinegar
    {.field = Field::hitPoints,         .counter = 0,            .change = Change::add,               .amount = -5}, // ACID!
    {.field = Field::poisons,           .counter = 0,            .change = Change::setTo,             .amount = 1},  // Weak Poison
    {.field = Field::poisons,           .counter = 1,            .change = Change::setTo,             .amount = 1},  // Poison!
    {.field = Field::poisons,           .counter = 2,            .change = Change::setTo,             .amount = 1},  // Strong Poison!
    {.field = Field::poisons,           .counter = 3,            .change = Change::setTo,             .amount = 1},  // DEADLY POISON!
    {.field = Field::hitPoints,         .counter = 0,            .change = Change::addCapped,         .amount = 5},  // Heal Minor Wounds
    {.field = Field::hitPoints,         .counter = 0,            .change = Change::addCapped,         .amount = 8},  // Heal Wounds
    {.field = Field::hitPoints,         .counter = 0,            .change = Change::addCapped,         .amount = 11}, // Heal Major Wounds
    {.field = Field::hitPoints,         .counter = 0,            .change = Change::setToMaxHitPoints, .amount = 0},  // Heal All Wounds
    {.field = Field::poisons,           .counter = everyCounter, .change = Change::setTo,             .amount = 0},  // Curing Poison
    {.field = Field::diseases,          .counter = everyCounter, .change = Change::setTo,             .amount = 0},  // Cleansing
    {.field = Field::deluded,           .counter = 0,            .change = Change::setTo,             .amount = 1},  // Delusion
    {.field = Field::invulnerabilities, .counter = 0,            .change = Change::add,               .amount = 8},  // Invulnerability Blunt
    {.field = Field::invulnerabilities, .counter = 1,            .change = Change::add,               .amount = 8},  // Sharp
    {.field = Field::invulnerabilities, .counter = 2,            .change = Change::add,               .amount = 8},  // Earth
    {.field = Field::invulnerabilities, .counter = 3,            .change = Change::add,               .amount = 8},  // Air
    {.field = Field::invulnerabilities, .counter = 4,            .change = Change::add,               .amount = 8},  // Fire
    {.field = Field::invulnerabilities, .counter = 5,            .change = Change::add,               .amount = 8},  // Water
    {.field = Field::invulnerabilities, .counter = 6,            .change = Change::add,               .amount = 8},  // Power
    {.field = Field::invulnerabilities, .counter = 7,            .change = Change::add,               .amount = 8},  // Mental
    {.field = Field::invulnerabilities, .counter = 8,            .change = Change::add,               .amount = 8},  // Cleric
    {.field = Field::noticeability,     .counter = 0,            .change = Change::add,               .amount = 2},  // Noticeability
    {.field = Field::intoxication,      .counter = 0,            .change = Change::add,               .amount = 65}, // Inebriation
    {.field = Field::strength,          .counter = 0,            .change = Change::add,               .amount = 1},  // Strength
    {.field = Field::intelligence,      .counter = 0,            .change = Change::add,               .amount = 1},  // Intelligence
    {.field = Field::charisma,          .counter = 0,            .change = Change::add,               .amount = 1},  // Charisma
    {.field = Field::charisma,          .counter = 0,            .change = Change::add,               .amount = -2}, // Ugliness
    {.field = Field::strength,          .counter = 0,            .change = Change::add,               .amount = -2}, // Weakness
    {.field = Field::intelligence,      .counter = 0,            .change = Change::add,               .amount = -2}, // Dumbness
    {.field = Field::speed,             .counter = 0,            .change = Change::add,               .amount = 1},  // Fleetness: like Strength
    {.field = Field::speed,             .counter = 0,            .change = Change::add,               .amount = -2}, // Slowness
    {.field = Field::protectionPlus1,   .counter = 0,            .change = Change::add,               .amount = 2},  // Protection +1
    {.field = Field::protectionPlus2,   .counter = 0,            .change = Change::add,               .amount = 2},  // Protection +2
    {.field = Field::treasureFinding,   .counter = 0,            .change = Change::add,               .amount = 5},  // TREASURE FINDING
    {.field = Field::noticeability,     .counter = 0,            .change = Change::addFloorZero,      .amount = -2}, // Unnoticeability
};
// clang-format on
static_assert(std::size(potionEffects) == potionKindCount, "one effect per potion kind");

// What a potion of no known kind shows: harmless, like its lack of effect.
const PotionRecord unknownPotion = {
    .name = "Potion", .colour = "clear", .taste = "plain", .safety = "safe"};

// Valid kinds run from 0 to potionKindCount - 1, the same range as potionEffects, which the
// static_assert keeps equal in length; a negative kind from a damaged save fails the first test.
bool isKnownKind(std::int32_t kind) {
    return kind >= 0 && kind < potionKindCount;
}

// A run of count values starting at first; a single field is a run of one, so applyPotionEffect
// treats every field as a row.
struct Counters {
    std::int32_t* first;
    std::int32_t count;
};

// Maps each field to where it lives in the global player record; arrays report their full length
// through std::size, so a table counter past that length is never matched.
Counters countersOf(Field field) {
    switch (field) {
    case Field::thirst:
        return {&player.thirst, 1};
    case Field::intoxication:
        return {&player.intoxication, 1};
    case Field::hitPoints:
        return {&player.hitPoints, 1};
    case Field::invisible:
        return {&player.invisible, 1};
    case Field::poisons:
        return {player.poisons, static_cast<std::int32_t>(std::size(player.poisons))};
    case Field::diseases:
        return {player.diseases, static_cast<std::int32_t>(std::size(player.diseases))};
    case Field::deluded:
        return {&player.deluded, 1};
    case Field::invulnerabilities:
        return {player.invulnerabilities,
                static_cast<std::int32_t>(std::size(player.invulnerabilities))};
    case Field::noticeability:
        return {&player.noticeability, 1};
    case Field::strength:
        return {&player.strength, 1};
    case Field::intelligence:
        return {&player.intelligence, 1};
    case Field::charisma:
        return {&player.charisma, 1};
    case Field::speed:
        return {&player.speed, 1};
    case Field::protectionPlus1:
        return {&player.protectionPlus1, 1};
    case Field::protectionPlus2:
        return {&player.protectionPlus2, 1};
    case Field::treasureFinding:
        return {&player.treasureFinding, 1};
    }
    // Reached only by a Field value outside the enumerators; a count of 0 makes applyPotionEffect
    // change nothing.
    return {nullptr, 0};
}

// Adds in 64 bits, where two int32 values cannot overflow, then clampedCount brings the sum back
// within int32.
std::int32_t saturatedSum(std::int32_t value, std::int32_t amount) {
    return clampedCount(std::int64_t{value} + amount);
}

// Computes one counter's new value. Example: thirst 1 with Water (addFloorZero, -2) gives max(-1,
// 0) = 0; hit points 18 of 20 with Heal Wounds (addCapped, 8) give min(26, 20) = 20.
std::int32_t changed(std::int32_t value, const PotionEffect& effect) {
    switch (effect.change) {
    case Change::add:
        return saturatedSum(value, effect.amount);
    case Change::addFloorZero:
        return std::max(saturatedSum(value, effect.amount), 0);
    case Change::addCapped:
        // Literally: a result above the maximum becomes the maximum, even
        // from hit points that were above it already.
        return std::min(saturatedSum(value, effect.amount), player.maxHitPoints);
    case Change::setTo:
        // Ignores the old value: Curing Poison sets each poison counter to 0, and Invisibility
        // sets invisible to 1.
        return effect.amount;
    case Change::setToMaxHitPoints:
        return player.maxHitPoints;
    }
    return value;
}

} // namespace

// unknownPotion has static storage, so the reference stays valid after the call.
const PotionRecord& potionRecordOf(std::int32_t kind) {
    return isKnownKind(kind) ? potionTable[kind] : unknownPotion;
}

// Changes only the counters the effect names: counter 2 on poisons changes poisons[2] alone,
// everyCounter changes all of them, and a single field has count 1, so counter 0 selects it.
void applyPotionEffect(std::int32_t kind) {
    if (!isKnownKind(kind)) {
        return;
    }
    const PotionEffect& effect = potionEffects[kind];
    const Counters counters = countersOf(effect.field);
    for (std::int32_t i = 0; i < counters.count; ++i) {
        if (effect.counter == everyCounter || effect.counter == i) {
            counters.first[i] = changed(counters.first[i], effect);
        }
    }
}

std::string potionTasteText(std::int32_t kind) {
    return "The potion tastes " + potionRecordOf(kind).taste + ".";
}

std::string potionSipText(std::int32_t kind) {
    const std::string& safety = potionRecordOf(kind).safety;
    // "caution" gets its own wording because "feel it is caution" would not read; any other word
    // goes after "it is", as in "feel it is safe.".
    if (safety == "caution") {
        return "You take a sip of the potion,@and feel that you@should show caution.";
    }
    return "You take a sip of the potion,@and feel it is " + safety + ".";
}

std::string potionExamineText(std::int32_t kind) {
    // The colour stays inside the middle row: with "red" the rows read "You open the potion and",
    // "see a potion that is red", "in colour.".
    return "You open the potion and@see a potion that is " + potionRecordOf(kind).colour +
           "@in colour.";
}

std::string potionDrinkText(std::int32_t kind) {
    // The doubled "@" leaves an empty row between the opening words and the name.
    return "You drink a@@" + potionRecordOf(kind).name;
}

// Tests the row against both the player's object count and the buffer size before indexing, and &&
// stops at the first failed bound, so a bad count or row from a save never reads past the buffer;
// only then are the type and the gone state checked.
bool isPotionInUse(std::int32_t row) {
    return row >= 0 && row < player.objectCount && row < objectBufferSize &&
           objectBuffer[row].type == ObjectType::potion &&
           objectBuffer[row].location != ObjectLocation::gone;
}

void usePotionUp(std::int32_t row) {
    if (!isPotionInUse(row)) {
        return;
    }
    // Through setObjectLocation so that no slot of a damaged save keeps
    // naming the row once compaction renumbers the rest.
    setObjectLocation(row, ObjectLocation::gone);
    // Runs after the row is marked gone; callers such as quaffPotion read the kind beforehand.
    compactObjectBuffer();
}
