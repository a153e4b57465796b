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

enum class Change {
    add,          // no bound but the int's
    addFloorZero, // a result below 0 becomes 0
    addCapped,    // a result above maxHitPoints becomes maxHitPoints
    setTo,        // the amount replaces the value
    setToMaxHitPoints
};

// Which counter of a row the effect changes; every one of them.
constexpr std::int32_t everyCounter = -1;

struct PotionEffect {
    Field field;
    std::int32_t counter; // for the rows of counters, else 0
    Change change;
    std::int32_t amount;
};

// One row per kind, in table order: the row number is the kind.
const PotionEffect potionEffects[] = {
    {Field::thirst, 0, Change::addFloorZero, -2},        // Water
    {Field::intoxication, 0, Change::add, 3},            // Wine
    {Field::intoxication, 0, Change::add, 4},            // Spirits
    {Field::thirst, 0, Change::addFloorZero, -3},        // Milk
    {Field::thirst, 0, Change::addFloorZero, -3},        // Fruit Juice
    {Field::thirst, 0, Change::addFloorZero, -2},        // Mineral Water
    {Field::thirst, 0, Change::add, 3},                  // Saltwater
    {Field::invisible, 0, Change::setTo, 1},             // Invisibility
    {Field::thirst, 0, Change::add, 2},                  // Vinegar
    {Field::hitPoints, 0, Change::add, -5},              // ACID!
    {Field::poisons, 0, Change::setTo, 1},               // Weak Poison
    {Field::poisons, 1, Change::setTo, 1},               // Poison!
    {Field::poisons, 2, Change::setTo, 1},               // Strong Poison!
    {Field::poisons, 3, Change::setTo, 1},               // DEADLY POISON!
    {Field::hitPoints, 0, Change::addCapped, 5},         // Heal Minor Wounds
    {Field::hitPoints, 0, Change::addCapped, 8},         // Heal Wounds
    {Field::hitPoints, 0, Change::addCapped, 11},        // Heal Major Wounds
    {Field::hitPoints, 0, Change::setToMaxHitPoints, 0}, // Heal All Wounds
    {Field::poisons, everyCounter, Change::setTo, 0},    // Curing Poison
    {Field::diseases, everyCounter, Change::setTo, 0},   // Cleansing
    {Field::deluded, 0, Change::setTo, 1},               // Delusion
    {Field::invulnerabilities, 0, Change::add, 8},       // Invulnerability Blunt
    {Field::invulnerabilities, 1, Change::add, 8},       // Sharp
    {Field::invulnerabilities, 2, Change::add, 8},       // Earth
    {Field::invulnerabilities, 3, Change::add, 8},       // Air
    {Field::invulnerabilities, 4, Change::add, 8},       // Fire
    {Field::invulnerabilities, 5, Change::add, 8},       // Water
    {Field::invulnerabilities, 6, Change::add, 8},       // Power
    {Field::invulnerabilities, 7, Change::add, 8},       // Mental
    {Field::invulnerabilities, 8, Change::add, 8},       // Cleric
    {Field::noticeability, 0, Change::add, 2},           // Noticeability
    {Field::intoxication, 0, Change::add, 65},           // Inebriation
    {Field::strength, 0, Change::add, 1},                // Strength
    {Field::intelligence, 0, Change::add, 1},            // Intelligence
    {Field::charisma, 0, Change::add, 1},                // Charisma
    {Field::charisma, 0, Change::add, -2},               // Ugliness
    {Field::strength, 0, Change::add, -2},               // Weakness
    {Field::intelligence, 0, Change::add, -2},           // Dumbness
    {Field::speed, 0, Change::add, 1},                   // Fleetness: like Strength
    {Field::speed, 0, Change::add, -2},                  // Slowness
    {Field::protectionPlus1, 0, Change::add, 2},         // Protection +1
    {Field::protectionPlus2, 0, Change::add, 2},         // Protection +2
    {Field::treasureFinding, 0, Change::add, 5},         // TREASURE FINDING
    {Field::noticeability, 0, Change::addFloorZero, -2}, // Unnoticeability
};
static_assert(std::size(potionEffects) == potionKindCount, "one effect per potion kind");

// What a potion of no known kind shows: harmless, like its lack of effect.
const PotionRecord unknownPotion = {"Potion", "clear", "plain", "safe"};

bool isKnownKind(std::int32_t kind) {
    return kind >= 0 && kind < potionKindCount;
}

struct Counters {
    std::int32_t* first;
    std::int32_t count;
};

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
    return {nullptr, 0};
}

std::int32_t saturatedSum(std::int32_t value, std::int32_t amount) {
    return clampedCount(std::int64_t{value} + amount);
}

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
        return effect.amount;
    case Change::setToMaxHitPoints:
        return player.maxHitPoints;
    }
    return value;
}

} // namespace

const PotionRecord& potionRecordOf(std::int32_t kind) {
    return isKnownKind(kind) ? potionTable[kind] : unknownPotion;
}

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
    if (safety == "caution") {
        return "You take a sip of the potion,@and feel that you@should show caution.";
    }
    return "You take a sip of the potion,@and feel it is " + safety + ".";
}

std::string potionExamineText(std::int32_t kind) {
    return "You open the potion and@see a potion that is " + potionRecordOf(kind).colour +
           "@in colour.";
}

std::string potionDrinkText(std::int32_t kind) {
    return "You drink a@@" + potionRecordOf(kind).name;
}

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
    compactObjectBuffer();
}
