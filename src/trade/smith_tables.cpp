// The City's weapon and armour smiths: their tables and the daily stock.
#include "trade/smith_tables.h"

#include <algorithm>

#include "shell/random.h"

const ShopRecord smithTable[smithCount] = {
    {"Sharp Weaponsmiths", 1.25f, 1.65f, 55, 4, 20},
    {"Occum's Weaponsmiths", 1.1f, 1.35f, 56, 5, 21},
    {"Best Armorers", 1.5f, 2.4f, 57, 8, 19},
    {"Knight's Armorers", 1.6f, 2.35f, 58, 11, 15},
};

const SmithWareRecord smithWareTable[smithWareCount] = {
    {"a Stiletto", 178, 113, 61},
    {"a Dagger", 178, 129, 62},
    {"a Whip", 178, 396, 63},
    {"a War Net", 178, 908, 57},
    {"Padded Armor", 177, 2200, 1},
    {"a Small Shield", 178, 2460, 60},
    {"a Shortsword", 178, 3146, 64},
    {"a Shield", 178, 4290, 59},
    {"a Flail", 178, 4620, 65},
    {"Leather Armor", 177, 4840, 2},
    {"a Spiked Shield", 178, 6160, 58},
    {"a Battle Axe", 178, 16930, 66},
    {"Studded Armor", 177, 7260, 3},
    {"a Sword", 178, 7680, 67},
    {"a Tower Shield", 178, 9488, 56},
    {"Ring Mail", 177, 10010, 4},
    {"a Battle Hammer", 178, 10285, 68},
    {"a Longsword", 178, 11193, 69},
    {"Scale Mail", 177, 14245, 5},
    {"Splint Mail", 177, 18975, 6},
    {"Chain Mail", 177, 24640, 7},
    {"Banded Armor", 177, 32000, 8},
    {"Plate Armor", 177, 41500, 9},
};

const std::int32_t armourSuitPieces[armourSuitCount][maxArmourPiecesPerSuit] = {
    {0, 1, 2, 3},     {4, 5, 6, 7},     {8, 9, 10, 11},   {12, 13, 14, -1}, {15, 16, 17, -1},
    {18, 19, 20, -1}, {24, 25, 26, -1}, {27, 28, 29, 30}, {35, 36, 37, 38},
};

std::int32_t smithStock[smithCount][smithStockSize];

void restockSmiths() {
    for (auto& row : smithStock) {
        int held = 0;
        while (held < smithStockSize) {
            const std::int32_t ware = randomBetween(0, smithWareCount - 1);
            if (std::find(row, row + held, ware) == row + held) {
                row[held++] = ware;
            }
        }
        std::sort(row, row + smithStockSize);
        // Every smith offers the Stiletto first: the smallest ware drawn
        // gives way to it, which keeps the row distinct and ascending.
        row[0] = 0;
    }
}
