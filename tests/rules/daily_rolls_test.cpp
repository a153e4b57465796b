// The daily rolls of the smiths, clothing shops and taverns, the banks'
// interest, and the tables they draw from.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <set>

#include "lodging/lodging.h"
#include "trade/trade.h"
#include "world/player_record.h"

namespace {

// Enough days for every ware, garment, drink and dish to show up under the fixed seed.
constexpr int days = 400;

// adjacent_find stops at the first pair where a is not below b. Finding none means strictly
// ascending, which also rules out duplicates.
template <typename Row> bool strictlyAscending(const Row& row) {
    return std::adjacent_find(std::begin(row), std::end(row), [](std::int32_t a, std::int32_t b) {
               return a >= b;
           }) == std::end(row);
}

// A set drops repeats, so its size equals the row's length only if no value repeats.
template <typename Row> bool allDifferent(const Row& row) {
    const std::set<std::int32_t> values(std::begin(row), std::end(row));
    return values.size() == static_cast<std::size_t>(std::end(row) - std::begin(row));
}

// The float factor is widened to double before the multiply, then truncated. A factor stored just
// below its decimal value can push a price under a whole number, which is why 52799 appears below.
std::int32_t truncatedPrice(std::int32_t base, float factor) {
    return static_cast<std::int32_t>(std::trunc(static_cast<double>(base) * factor));
}

class DailyRolls : public ::testing::Test {
  protected:
    // A fixed seed makes the rolls of all 400 days repeat exactly from run to run.
    void SetUp() override { std::srand(20240601); }
};

} // namespace

TEST_F(DailyRolls, SmithsOfferTheStilettoFirstAndNineOtherWares) {
    std::set<std::int32_t> offered;
    for (int day = 0; day < days; ++day) {
        restockSmiths();
        for (const auto& row : smithStock) {
            ASSERT_EQ(row[0], 0);
            ASSERT_TRUE(strictlyAscending(row));
            // Because the row is ascending, checking its last slot bounds every slot.
            ASSERT_LT(row[smithStockSize - 1], smithWareCount);
            offered.insert(std::begin(row), std::end(row));
        }
    }
    EXPECT_EQ(offered.size(), static_cast<std::size_t>(smithWareCount));
}

TEST_F(DailyRolls, ClothingShopsOfferTwelveGarmentsOfRowsThirteenToTwentySeven) {
    std::set<std::int32_t> offered;
    for (int day = 0; day < days; ++day) {
        restockClothingShops();
        for (const auto& row : clothingShopStock) {
            ASSERT_TRUE(strictlyAscending(row));
            ASSERT_GE(row[0], firstShopGarmentRow);
            ASSERT_LE(row[clothingShopStockSize - 1], lastShopGarmentRow);
            offered.insert(std::begin(row), std::end(row));
        }
    }
    // Rows 13 to 27 are 15 garments, and all of them turn up.
    EXPECT_EQ(offered.size(), 15u);
    EXPECT_EQ(offered.count(28), 0u); // the silk skirt never comes from a shop
}

TEST_F(DailyRolls, TavernsServeSixDifferentDrinksAndDishesEachDay) {
    std::set<std::int32_t> dishesSeen[tavernCount];
    std::set<std::int32_t> drinksSeen[tavernCount];
    for (int day = 0; day < days; ++day) {
        rollTavernDrinkMenus();
        rollTavernFoodMenus();
        for (int t = 0; t < tavernCount; ++t) {
            ASSERT_TRUE(allDifferent(tavernDrinkMenus[t]));
            ASSERT_TRUE(allDifferent(tavernFoodMenus[t]));
            for (int slot = 0; slot < tavernMenuSize; ++slot) {
                ASSERT_GE(tavernDrinkMenus[t][slot], 0);
                ASSERT_LT(tavernDrinkMenus[t][slot], drinkCount);
                ASSERT_GE(tavernFoodMenus[t][slot], 0);
                ASSERT_LT(tavernFoodMenus[t][slot], dishCount);
            }
            drinksSeen[t].insert(std::begin(tavernDrinkMenus[t]), std::end(tavernDrinkMenus[t]));
            dishesSeen[t].insert(std::begin(tavernFoodMenus[t]), std::end(tavernFoodMenus[t]));
        }
    }
    // The flags of one day never carry over: every item comes back later.
    for (int t = 0; t < tavernCount; ++t) {
        EXPECT_EQ(drinksSeen[t].size(), static_cast<std::size_t>(drinkCount)) << t;
        EXPECT_EQ(dishesSeen[t].size(), static_cast<std::size_t>(dishCount)) << t;
    }
}

TEST_F(DailyRolls, MenusAreDrawnTavernByTavernInSlotOrder) {
    // Tavern 0's six drinks are the first distinct draws of the sequence.
    std::srand(77);
    rollTavernDrinkMenus();
    std::srand(77);
    std::set<std::int32_t> taken;
    for (int slot = 0; slot < tavernMenuSize; ++slot) {
        std::int32_t drink;
        do {
            drink = std::rand() % drinkCount;
        } while (taken.count(drink));
        taken.insert(drink);
        EXPECT_EQ(tavernDrinkMenus[0][slot], drink) << slot;
    }
}

TEST_F(DailyRolls, InterestIsTheTruncatedShareOfTheFloatRate) {
    struct Case {
        int account; // bank * 3 + kind
        std::int32_t balance;
        std::int32_t after;
    };
    const Case cases[] = {
        {1, 1000, 1008},       // 0.9 is stored just below itself
        {2, 1000, 1025},       // 2.6 likewise
        {0, 99, 99},           // 0.5 percent of 99 is below one copper
        {0, 200, 201},         //
        {3, 200, 201},         // Granite Bank, low risk
        {4, 1000, 1010},       // 1.0 exactly
        {5, 1000, 1027},       //
        {6, 1000, 1006},       // Gram's Gold Exchange
        {7, 1000, 1012},       // 1.3 is stored just below itself too
        {8, 1000, 1032},       //
        {8, 0, 0},             // nothing in it, nothing earned
        {8, -500, -500},       // a debt earns nothing
        {2, INT_MAX, INT_MAX}, // a full account stays full rather than wrapping
        {8, 2100000000, INT_MAX},
    };
    for (const Case& c : cases) {
        // Every balance is cleared so the check below can show that interest touches only the
        // account set up for this case.
        std::fill(std::begin(player.accountBalance), std::end(player.accountBalance), 0);
        std::fill(std::begin(player.accountOpen), std::end(player.accountOpen), 0);
        player.accountBalance[c.account] = c.balance; // the open flag is not consulted
        applyDailyBankInterest();
        EXPECT_EQ(player.accountBalance[c.account], c.after)
            << "account " << c.account << " balance " << c.balance;
        // Nine accounts: three kinds at each of three banks.
        for (int other = 0; other < 9; ++other) {
            if (other != c.account) {
                EXPECT_EQ(player.accountBalance[other], 0);
            }
        }
    }
    // Interest compounds: the second day earns on the first day's interest.
    std::fill(std::begin(player.accountBalance), std::end(player.accountBalance), 0);
    // Day one adds 320 to reach 10320, and day two adds 330 on that new balance, giving 10650.
    player.accountBalance[8] = 10000;
    applyDailyBankInterest();
    applyDailyBankInterest();
    EXPECT_EQ(player.accountBalance[8], 10650);
}

TEST(TradeTables, HoldTheRowsTheShopsAndTavernsRelyOn) {
    // Prices follow from the single-precision factors.
    EXPECT_EQ(truncatedPrice(smithWareTable[1].basePrice, smithTable[0].priceFactor), 212);
    EXPECT_EQ(truncatedPrice(smithWareTable[21].basePrice, smithTable[0].priceFactor), 52799);
    EXPECT_EQ(truncatedPrice(smithWareTable[0].basePrice, smithTable[3].priceFactor), 265);
    EXPECT_EQ(truncatedPrice(dishTable[1].price, tavernTable[3].priceFactor), 69);

    for (int w = 0; w < smithWareCount; ++w) {
        const SmithWareRecord& ware = smithWareTable[w];
        // Each ware has one of two object types. For the first, itemRef is a suit number from 1 to
        // armourSuitCount; for the other, itemRef is above 10.
        if (ware.objectType == 177) {
            EXPECT_GE(ware.itemRef, 1);
            EXPECT_LE(ware.itemRef, armourSuitCount);
        } else {
            EXPECT_EQ(ware.objectType, 178);
            EXPECT_GT(ware.itemRef, 10);
        }
    }
    // -1 marks an unused piece slot in a suit's row.
    EXPECT_EQ(armourSuitPieces[3][3], -1); // ring mail has three pieces
    EXPECT_EQ(armourSuitPieces[6][0], 24); // chain mail skips rows 21 to 23

    const std::int32_t firstPlaces[] = {tavernTable[0].placeId, bankTable[0].placeId,
                                        clothingShopTable[0].placeId, smithTable[0].placeId};
    EXPECT_EQ(firstPlaces[0], 23);
    EXPECT_EQ(firstPlaces[1], 37);
    EXPECT_EQ(firstPlaces[2], 40);
    EXPECT_EQ(firstPlaces[3], 55);
    // Taverns and clothing shops take consecutive place ids after their first entry.
    for (int i = 1; i < tavernCount; ++i) {
        EXPECT_EQ(tavernTable[i].placeId, 23 + i);
    }
    for (int i = 1; i < clothingShopCount; ++i) {
        EXPECT_EQ(clothingShopTable[i].placeId, 40 + i);
        // Each shop opens before it closes on the same day.
        EXPECT_LT(clothingShopTable[i].openingHour, clothingShopTable[i].closingHour);
    }
    EXPECT_EQ(tavernTable[10].dues, 50000);
    EXPECT_EQ(tavernTable[2].closingHour, 3);
    EXPECT_EQ(drinkTable[0].waterFlasks, 1);
    EXPECT_EQ(dishTable[7].foodPackets, 2);
    EXPECT_FLOAT_EQ(bankTable[2].accountTerms[2].failureRate, 3.3f);
}
