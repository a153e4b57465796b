/*
 * Checks the item tables against sample rows and against rules that hold for every row: armour
 * names, weights and body parts, clothing prices and weights, potion names and safety words, and
 * quest item names. Each test reads the global tables directly through the header's indexes and
 * counts, so a change to a table's order or size shows up here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "items/item_tables.h"

namespace {

// The samples pin exact rows first; the loop then checks every row's body part and its two extra
// fields, and counts the pieces for each part.
TEST(ItemTablesTest, ArmourSetsFillTheirSlots) {
    struct Case {
        std::int32_t row;
        const char* name;
        std::int32_t weight;
        std::int32_t part;
    };
    const Case cases[] = {
        {0, "Padded Helmet", 2, ArmourPart::head},
        {13, "Ringmail Coat", 24, ArmourPart::body},
        {29, "Banded Gauntlets", 3, ArmourPart::arms},
        {37, "Plated Gauntlets", 4, ArmourPart::arms},
        {38, "Plated Greaves", 8, ArmourPart::legs},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(armourTable[c.row].name, c.name);
        EXPECT_EQ(armourTable[c.row].weight, c.weight) << c.name;
        EXPECT_EQ(armourTable[c.row].bodyPart, c.part) << c.name;
    }
    // Eleven sets; the five of three pieces have no arms piece.
    int pieces[5] = {};
    // pieces is indexed by bodyPart directly, so slot 0 stays unused; the two ASSERTs end the test
    // before a part outside 1 to 4 could index past the array.
    for (const ArmourRecord& a : armourTable) {
        ASSERT_GE(a.bodyPart, 1);
        ASSERT_LE(a.bodyPart, 4);
        ++pieces[a.bodyPart];
        EXPECT_TRUE(a.extraA == 6 || a.extraA == 7) << a.name;
        EXPECT_TRUE(a.extraB == 8 || a.extraB == 11 || a.extraB == 14) << a.name;
    }
    // The counts add to 11 + 11 + 6 + 11 = 39 rows, which agrees with row 38 being the last armour
    // sample above.
    EXPECT_EQ(pieces[ArmourPart::head], 11);
    EXPECT_EQ(pieces[ArmourPart::body], 11);
    EXPECT_EQ(pieces[ArmourPart::arms], 6);
    EXPECT_EQ(pieces[ArmourPart::legs], 11);
}

TEST(ItemTablesTest, GarmentPricesAndWeights) {
    EXPECT_EQ(clothingTable[cheapRobeKind].name, "Cheap Robe");
    EXPECT_EQ(clothingTable[0].weight, 4);
    EXPECT_EQ(clothingTable[12].name, "Heavy Leather Jacket");
    EXPECT_EQ(clothingTable[12].weight, 6);
    EXPECT_EQ(clothingTable[23].price, 4260);
    EXPECT_EQ(clothingTable[28].name, "Cheap Gold Silk Skirt");
    for (int row = 0; row < clothingKindCount; ++row) {
        const ClothingRecord& c = clothingTable[row];
        // The price is zero exactly for rows 0 to 12, up to and including Heavy Leather Jacket,
        // and nonzero for every later row.
        EXPECT_EQ(c.price == 0, row <= 12) << c.name;
        EXPECT_TRUE(c.weight == 4 || c.weight == 6) << c.name;
        EXPECT_EQ(c.extraA + c.extraB + c.extraC, 0) << c.name;
    }
}

TEST(ItemTablesTest, PotionsAndQuestItems) {
    EXPECT_EQ(potionTable[0].name, "Potion of Water");
    EXPECT_EQ(potionTable[43].name, "Potion of Unnoticeability");
    EXPECT_EQ(potionTable[13].safety, "dangerous");
    const std::set<std::string> safeties = {"safe", "caution", "dangerous"};
    std::set<std::string> names;
    for (const PotionRecord& p : potionTable) {
        EXPECT_EQ(safeties.count(p.safety), 1u) << p.name;
        // rfind with start position 0 can only match at the front, so a result of 0 means the name
        // begins with Potion of.
        EXPECT_EQ(p.name.rfind("Potion of ", 0), 0u) << p.name;
        names.insert(p.name);
    }
    // Equal sizes mean that no two rows share a name.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(potionKindCount));
    // Rows 18 to 20 look, taste and feel alike.
    for (int row : {19, 20}) {
        EXPECT_EQ(potionTable[row].colour, potionTable[18].colour);
        EXPECT_EQ(potionTable[row].taste, potionTable[18].taste);
        EXPECT_EQ(potionTable[row].safety, potionTable[18].safety);
    }

    EXPECT_EQ(questItemTable[QuestItem::guildRing].name, "Guild Ring");
    EXPECT_EQ(questItemTable[QuestItem::mapStone].name, "Map Stone");
    EXPECT_EQ(questItemTable[QuestItem::staffPiece].name, "Staff Piece");
    for (const QuestItemRecord& q : questItemTable) {
        EXPECT_EQ(q.extra, 2) << q.name;
    }
}

} // namespace
