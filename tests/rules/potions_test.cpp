/*
 * Checks each potion kind's effect on the player, the floors, caps and saturation of those
 * effects, the menu texts, and what using up a potion does to the object buffer. A common start
 * gives every field a potion can touch a distinct value. Each case lists only the fields it
 * expects to move, and expectEffect then compares every field in potionFields, so a change to any
 * other field fails. The PotionRows fixture empties the buffer and appends rows to the global
 * player record before each use test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "items/potions.h"
#include "world/player_record.h"

namespace {

// These let cases push counters to both ends of a 32-bit int to show that they saturate.
constexpr std::int32_t intMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t intMin = std::numeric_limits<std::int32_t>::min();

// Every field a potion may change, by name, so that a case names what moves
// and the test checks that nothing else does.
std::vector<std::pair<std::string, std::int32_t*>> potionFields() {
    // The list holds 14 named fields, then poisons and diseases interleaved by index, then nine
    // invulnerabilities, 31 in all. This order fixes the start value setStart gives each field.
    std::vector<std::pair<std::string, std::int32_t*>> fields = {
        {"thirst", &player.thirst},
        {"intoxication", &player.intoxication},
        {"hitPoints", &player.hitPoints},
        {"maxHitPoints", &player.maxHitPoints},
        {"invisible", &player.invisible},
        {"deluded", &player.deluded},
        {"noticeability", &player.noticeability},
        {"strength", &player.strength},
        {"intelligence", &player.intelligence},
        {"charisma", &player.charisma},
        {"speed", &player.speed},
        {"protectionPlus1", &player.protectionPlus1},
        {"protectionPlus2", &player.protectionPlus2},
        {"treasureFinding", &player.treasureFinding}};
    for (int i = 0; i < 4; ++i) {
        fields.push_back({"poisons" + std::to_string(i), &player.poisons[i]});
        fields.push_back({"diseases" + std::to_string(i), &player.diseases[i]});
    }
    for (int i = 0; i < 9; ++i) {
        fields.push_back({"invulnerabilities" + std::to_string(i), &player.invulnerabilities[i]});
    }
    return fields;
}

using Values = std::vector<std::pair<std::string, std::int32_t>>;

// kind is passed straight to applyPotionEffect. A name in start or after that is not in
// potionFields matches nothing and is ignored.
struct EffectCase {
    std::int32_t kind;
    Values start; // over the common start below
    Values after; // the fields that change, with their values after drinking
};

// A common start where every field has a value of its own, so a change to
// the wrong field shows.
void setStart(const Values& overrides) {
    // Values count up from 10 in potionFields order, so thirst gets 10 and invulnerabilities8 gets
    // 40. maxHitPoints is then raised to 50, which leaves healing room above hitPoints 12.
    std::int32_t value = 10;
    for (auto& [name, field] : potionFields()) {
        *field = value++;
    }
    player.maxHitPoints = 50;
    // Overrides are applied after the 50 is set, so a case can also set maxHitPoints, as the last
    // bounds case does.
    for (const auto& [name, v] : overrides) {
        for (auto& [fieldName, field] : potionFields()) {
            if (fieldName == name) {
                *field = v;
            }
        }
    }
}

void expectEffect(const EffectCase& c) {
    setStart(c.start);
    // Each field's expected value is its start value unless after names it, and it is read before
    // the potion is drunk.
    Values expected;
    for (auto& [name, field] : potionFields()) {
        std::int32_t value = *field;
        for (const auto& [changedName, v] : c.after) {
            if (changedName == name) {
                value = v;
            }
        }
        expected.push_back({name, value});
    }
    applyPotionEffect(c.kind);
    for (const auto& [name, value] : expected) {
        // Every expected name comes from potionFields, so the lookup always finds it and the 0 is
        // never kept.
        std::int32_t now = 0;
        for (auto& [fieldName, field] : potionFields()) {
            if (fieldName == name) {
                now = *field;
            }
        }
        EXPECT_EQ(now, value) << "kind " << c.kind << ", " << name;
    }
}

// The common start: thirst 10, intoxication 11, hitPoints 12 (of 50),
// invisible 14, deluded 15, noticeability 16, strength 17, intelligence 18,
// charisma 19, speed 20, protection 21 and 22, treasureFinding 23, then
// poisons0 24, diseases0 25, poisons1 26 ... diseases3 31, invulnerabilities
// 32 to 40.
TEST(Potions, EveryKindChangesItsFieldAndNothingElse) {
    // Worked deltas from the start: kind 0 takes thirst from 10 to 8, kind 14 raises hitPoints
    // from 12 by 5 to 17, kind 17 sets hitPoints to the maximum of 50, kinds 21 to 29 each add 8
    // to one invulnerability, and kind 31 adds 65 to intoxication, taking it from 11 to 76.
    const EffectCase cases[] = {
        {0, {}, {{"thirst", 8}}},
        {1, {}, {{"intoxication", 14}}},
        {2, {}, {{"intoxication", 15}}},
        {3, {}, {{"thirst", 7}}},
        {4, {}, {{"thirst", 7}}},
        {5, {}, {{"thirst", 8}}},
        {6, {}, {{"thirst", 13}}},
        {7, {{"invisible", 0}}, {{"invisible", 1}}},
        {8, {}, {{"thirst", 12}}},
        {9, {}, {{"hitPoints", 7}}},
        {10, {{"poisons0", 0}}, {{"poisons0", 1}}},
        {11, {{"poisons1", 0}}, {{"poisons1", 1}}},
        {12, {{"poisons2", 0}}, {{"poisons2", 1}}},
        {13, {{"poisons3", 0}}, {{"poisons3", 1}}},
        {14, {}, {{"hitPoints", 17}}},
        {15, {}, {{"hitPoints", 20}}},
        {16, {}, {{"hitPoints", 23}}},
        {17, {}, {{"hitPoints", 50}}},
        {18, {}, {{"poisons0", 0}, {"poisons1", 0}, {"poisons2", 0}, {"poisons3", 0}}},
        {19, {}, {{"diseases0", 0}, {"diseases1", 0}, {"diseases2", 0}, {"diseases3", 0}}},
        {20, {{"deluded", 0}}, {{"deluded", 1}}},
        {21, {}, {{"invulnerabilities0", 40}}},
        {22, {}, {{"invulnerabilities1", 41}}},
        {23, {}, {{"invulnerabilities2", 42}}},
        {24, {}, {{"invulnerabilities3", 43}}},
        {25, {}, {{"invulnerabilities4", 44}}},
        {26, {}, {{"invulnerabilities5", 45}}},
        {27, {}, {{"invulnerabilities6", 46}}},
        {28, {}, {{"invulnerabilities7", 47}}},
        {29, {}, {{"invulnerabilities8", 48}}},
        {30, {}, {{"noticeability", 18}}},
        {31, {}, {{"intoxication", 76}}},
        {32, {}, {{"strength", 18}}},
        {33, {}, {{"intelligence", 19}}},
        {34, {}, {{"charisma", 20}}},
        {35, {}, {{"charisma", 17}}},
        {36, {}, {{"strength", 15}}},
        {37, {}, {{"intelligence", 16}}},
        {38, {}, {{"speed", 21}}},
        {39, {}, {{"speed", 18}}},
        {40, {}, {{"protectionPlus1", 23}}},
        {41, {}, {{"protectionPlus2", 24}}},
        {42, {}, {{"treasureFinding", 28}}},
        {43, {}, {{"noticeability", 14}}},
    };
    // The table needs exactly one row per kind, in kind order, so adding a potion kind fails here
    // until its row is added.
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(potionKindCount));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ASSERT_EQ(cases[i].kind, static_cast<std::int32_t>(i));
        expectEffect(cases[i]);
    }
}

TEST(Potions, BoundsFloorsCapsAndSetValues) {
    // Worked: kind 15 adds 8, so 47 would reach 55 but stops at 50. Kind 9 takes 5 and has no
    // floor, so 4 becomes -1 and intMin plus 2 stops at intMin. Thirst and noticeability stop at
    // 0. Kind 18 zeroes only the poisons that were not already 0.
    const EffectCase cases[] = {
        // Heal Wounds 3 below the maximum ends exactly at it.
        {15, {{"hitPoints", 47}}, {{"hitPoints", 50}}},
        {14, {{"hitPoints", 50}}, {}},
        // Hit points above the maximum come down to it: the cap is on the result.
        {14, {{"hitPoints", 60}}, {{"hitPoints", 50}}},
        {17, {{"hitPoints", 60}}, {{"hitPoints", 50}}},
        {0, {{"thirst", 1}}, {{"thirst", 0}}},
        {3, {{"thirst", 2}}, {{"thirst", 0}}},
        {6, {{"thirst", 0}}, {{"thirst", 3}}},
        {9, {{"hitPoints", 4}}, {{"hitPoints", -1}}},
        {35, {{"charisma", 1}}, {{"charisma", -1}}},
        {43, {{"noticeability", 1}}, {{"noticeability", 0}}},
        {43, {{"noticeability", 0}}, {}},
        // Poison is set, not added.
        {10, {{"poisons0", 1}}, {}},
        {10, {{"poisons0", 7}}, {{"poisons0", 1}}},
        {18, {{"poisons0", 0}, {"poisons2", 0}}, {{"poisons1", 0}, {"poisons3", 0}}},
        // Counters saturate at the int's limits instead of wrapping.
        {31, {{"intoxication", intMax - 10}}, {{"intoxication", intMax}}},
        {25, {{"invulnerabilities4", intMax - 3}}, {{"invulnerabilities4", intMax}}},
        {42, {{"treasureFinding", intMax}}, {}},
        {9, {{"hitPoints", intMin + 2}}, {{"hitPoints", intMin}}},
        {36, {{"strength", intMin}}, {}},
        {15, {{"hitPoints", intMax - 1}, {"maxHitPoints", intMax}}, {{"hitPoints", intMax}}},
    };
    for (const EffectCase& c : cases) {
        expectEffect(c);
    }
}

TEST(Potions, KindsOutsideTheTableDoNothingAndReadAsPlainPotions) {
    // Each kind below 0, or at or above potionKindCount, including both int limits, leaves every
    // field untouched and reads with the plain potion name and texts.
    for (const std::int32_t kind : {-1, potionKindCount, 255, intMax, intMin}) {
        expectEffect({kind, {}, {}});
        EXPECT_EQ(potionRecordOf(kind).name, "Potion") << kind;
        EXPECT_EQ(potionDrinkText(kind), "You drink a@@Potion") << kind;
        EXPECT_EQ(potionTasteText(kind), "The potion tastes plain.") << kind;
        EXPECT_EQ(potionSipText(kind), "You take a sip of the potion,@and feel it is safe.");
    }
}

TEST(Potions, MenuTextsComeFromTheKindsRow) {
    // The texts are built from the kind's table row, with '@' dividing rows. Kind 9 reads as
    // dangerous and kind 14 as safe.
    EXPECT_EQ(potionTasteText(6), "The potion tastes salty.");
    EXPECT_EQ(potionExamineText(10),
              "You open the potion and@see a potion that is silver@in colour.");
    EXPECT_EQ(potionDrinkText(0), "You drink a@@Potion of Water");
    EXPECT_EQ(potionDrinkText(43), "You drink a@@Potion of Unnoticeability");
    EXPECT_EQ(potionSipText(9), "You take a sip of the potion,@and feel it is dangerous.");
    EXPECT_EQ(potionSipText(14), "You take a sip of the potion,@and feel it is safe.");
    // "caution" has a sentence of its own, never the general one filled in.
    int cautious = 0;
    // Counting the caution rows makes sure the special sentence is tested at least once, so this
    // loop cannot pass on an empty set.
    for (std::int32_t kind = 0; kind < potionKindCount; ++kind) {
        const std::string sip = potionSipText(kind);
        EXPECT_EQ(sip.find("it is caution"), std::string::npos) << kind;
        if (potionTable[kind].safety == "caution") {
            ++cautious;
            EXPECT_EQ(sip, "You take a sip of the potion,@and feel that you@should show caution.");
        }
    }
    EXPECT_GT(cautious, 0);
}

class PotionRows : public ::testing::Test {
  protected:
    // Each test starts from an empty buffer with no robe worn. The other player slots are not
    // reset here.
    void SetUp() override {
        player.objectCount = 0;
        player.clothing[0] = noObjectRow;
    }

    // append writes the next row, with 3 as its second field and a last field of 0 for a potion or
    // 12 for anything else, and returns the row's index.
    static std::int32_t append(std::int32_t type, std::int32_t location) {
        const std::int32_t row = player.objectCount++;
        objectBuffer[row] = {type, 3, location, 0, 0, 0, type == ObjectType::potion ? 0 : 12};
        return row;
    }
};

TEST_F(PotionRows, AUsedPotionIsGoneAndCompactsOnlyANearlyFullBuffer) {
    const std::int32_t robe = append(ObjectType::clothing, ObjectLocation::carried);
    const std::int32_t potion = append(ObjectType::potion, ObjectLocation::carried);
    const std::int32_t sword = append(ObjectType::weapon, ObjectLocation::carried);
    player.primaryWeapon = sword;
    // Below the threshold the used potion is only marked gone: the row count stays 3 and the other
    // rows keep their places.
    usePotionUp(potion);
    EXPECT_EQ(player.objectCount, 3);
    EXPECT_EQ(objectBuffer[potion].location, ObjectLocation::gone);
    EXPECT_EQ(objectBuffer[robe].location, ObjectLocation::carried);

    // From 98 rows in use the buffer keeps only the carried rows.
    while (player.objectCount < compactionThreshold - 1) {
        append(ObjectType::gold, ObjectLocation::onFloor);
    }
    const std::int32_t last = append(ObjectType::potion, ObjectLocation::carried);
    usePotionUp(last);
    // Compaction drops the used potion and every floor row. It keeps the robe at row 0 and moves
    // the sword from row 2 to row 1, and primaryWeapon follows it.
    EXPECT_EQ(player.objectCount, 2);
    EXPECT_EQ(objectBuffer[0].type, ObjectType::clothing);
    EXPECT_EQ(objectBuffer[1].type, ObjectType::weapon);
    EXPECT_EQ(player.primaryWeapon, 1);
}

TEST_F(PotionRows, RowsThatAreNoPotionInUseAreLeftAlone) {
    const std::int32_t sword = append(ObjectType::weapon, ObjectLocation::carried);
    const std::int32_t gone = append(ObjectType::potion, ObjectLocation::gone);
    objectBuffer[player.objectCount] = {ObjectType::potion, 0, ObjectLocation::carried, 0, 0, 0, 0};
    // The weapon, the gone potion, the carried potion just past objectCount and three rows outside
    // the buffer are all refused, and using any of them up changes nothing.
    for (const std::int32_t row : {sword, gone, player.objectCount, -1, objectBufferSize, intMax}) {
        EXPECT_EQ(isPotionInUse(row), false) << row;
        usePotionUp(row);
    }
    EXPECT_EQ(objectBuffer[sword].location, ObjectLocation::carried);
    EXPECT_EQ(objectBuffer[player.objectCount].location, ObjectLocation::carried);
    EXPECT_EQ(player.objectCount, 2);

    // A damaged save may hold the potion in a slot: the slot empties with it.
    const std::int32_t potion = append(ObjectType::potion, ObjectLocation::carried);
    player.clothing[2] = potion;
    EXPECT_TRUE(isPotionInUse(potion));
    usePotionUp(potion);
    EXPECT_EQ(player.clothing[2], noObjectRow);
}

} // namespace
