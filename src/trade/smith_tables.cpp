// The City's weapon and armour smiths: their tables and the daily stock.
#include "trade/smith_tables.h"

#include <algorithm>

#include "items/object_buffer.h"
#include "shell/random.h"

// clang-format off
const ShopRecord smithTable[smithCount] = {
    {.name = "Sharp Weaponsmiths",   .spareFactor = 1.25f, .priceFactor = 1.65f, .placeId = 55, .openingHour = 4,  .closingHour = 20},
    {.name = "Occum's Weaponsmiths", .spareFactor = 1.1f,  .priceFactor = 1.35f, .placeId = 56, .openingHour = 5,  .closingHour = 21},
    {.name = "Best Armorers",        .spareFactor = 1.5f,  .priceFactor = 2.4f,  .placeId = 57, .openingHour = 8,  .closingHour = 19},
    {.name = "Knight's Armorers",    .spareFactor = 1.6f,  .priceFactor = 2.35f, .placeId = 58, .openingHour = 11, .closingHour = 15},
};
// clang-format on

// clang-format off
const SmithWareRecord smithWareTable[smithWareCount] = {
    {.name = "a Stiletto",      .objectType = ObjectType::weapon, .basePrice = 113,   .itemRef = 61},
    {.name = "a Dagger",        .objectType = ObjectType::weapon, .basePrice = 129,   .itemRef = 62},
    {.name = "a Whip",          .objectType = ObjectType::weapon, .basePrice = 396,   .itemRef = 63},
    {.name = "a War Net",       .objectType = ObjectType::weapon, .basePrice = 908,   .itemRef = 57},
    {.name = "Padded Armor",    .objectType = ObjectType::armour, .basePrice = 2200,  .itemRef = 1},
    {.name = "a Small Shield",  .objectType = ObjectType::weapon, .basePrice = 2460,  .itemRef = 60},
    {.name = "a Shortsword",    .objectType = ObjectType::weapon, .basePrice = 3146,  .itemRef = 64},
    {.name = "a Shield",        .objectType = ObjectType::weapon, .basePrice = 4290,  .itemRef = 59},
    {.name = "a Flail",         .objectType = ObjectType::weapon, .basePrice = 4620,  .itemRef = 65},
    {.name = "Leather Armor",   .objectType = ObjectType::armour, .basePrice = 4840,  .itemRef = 2},
    {.name = "a Spiked Shield", .objectType = ObjectType::weapon, .basePrice = 6160,  .itemRef = 58},
    {.name = "a Battle Axe",    .objectType = ObjectType::weapon, .basePrice = 16930, .itemRef = 66},
    {.name = "Studded Armor",   .objectType = ObjectType::armour, .basePrice = 7260,  .itemRef = 3},
    {.name = "a Sword",         .objectType = ObjectType::weapon, .basePrice = 7680,  .itemRef = 67},
    {.name = "a Tower Shield",  .objectType = ObjectType::weapon, .basePrice = 9488,  .itemRef = 56},
    {.name = "Ring Mail",       .objectType = ObjectType::armour, .basePrice = 10010, .itemRef = 4},
    {.name = "a Battle Hammer", .objectType = ObjectType::weapon, .basePrice = 10285, .itemRef = 68},
    {.name = "a Longsword",     .objectType = ObjectType::weapon, .basePrice = 11193, .itemRef = 69},
    {.name = "Scale Mail",      .objectType = ObjectType::armour, .basePrice = 14245, .itemRef = 5},
    {.name = "Splint Mail",     .objectType = ObjectType::armour, .basePrice = 18975, .itemRef = 6},
    {.name = "Chain Mail",      .objectType = ObjectType::armour, .basePrice = 24640, .itemRef = 7},
    {.name = "Banded Armor",    .objectType = ObjectType::armour, .basePrice = 32000, .itemRef = 8},
    {.name = "Plate Armor",     .objectType = ObjectType::armour, .basePrice = 41500, .itemRef = 9},
};
// clang-format on

const std::int32_t armourSuitPieces[armourSuitCount][maxArmourPiecesPerSuit] = {
    {0, 1, 2, 3},     {4, 5, 6, 7},     {8, 9, 10, 11},   {12, 13, 14, -1}, {15, 16, 17, -1},
    {18, 19, 20, -1}, {24, 25, 26, -1}, {27, 28, 29, 30}, {35, 36, 37, 38},
};

// One row per smith of indices into smithWareTable, not item refs; after restockSmiths each row is
// distinct, ascending and starts with 0.
std::int32_t smithStock[smithCount][smithStockSize];

// Overwrites every smith's row for the day's stock, in the same way restockClothingShops fills the
// clothing shops.
void restockSmiths() {
    for (auto& row : smithStock) {
        int held = 0;
        // Needs smithStockSize no larger than smithWareCount, or no unused ware would be left and
        // the loop would not end.
        while (held < smithStockSize) {
            // Every ware index is drawn alike; the table's order is not its price order.
            const std::int32_t ware = randomBetween(0, smithWareCount - 1);
            // Only the held prefix is searched, and a ware already held is drawn again.
            if (std::find(row, row + held, ware) == row + held) {
                row[held++] = ware;
            }
        }
        // Sorting is by table index, not price: a Battle Axe (index 11, 16930) comes before
        // Studded Armor (index 12, 7260). If the draws were 3, 7, 12 and so on, the 3 is then
        // dropped for the Stiletto; a drawn 0 is simply kept.
        std::sort(row, row + smithStockSize);
        // Every smith offers the Stiletto first: the smallest ware drawn
        // gives way to it, which keeps the row distinct and ascending.
        row[0] = 0;
    }
}
