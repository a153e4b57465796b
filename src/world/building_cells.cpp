/*
 * Holds the constant cell lists that place visits mark on the automap, one vector of PlaceCell per
 * building. The City's buildings come first and the Dungeon's follow the Dark Wizards' hall.
 */
#include "world/building_cells.h"

// Each building's cells in the order its visit marks them.

const BuildingCells generalStoreCells = {{45, 3}, {46, 3}, {45, 4}, {46, 4}, {45, 5}, {46, 5}};
const BuildingCells hovelCells = {{55, 3}, {56, 3}, {55, 2}, {56, 2}};
// Twelve cells: 58 and 62 paired with 3, then 58 to 62 paired with 2 and again with 1.
const BuildingCells rathskellerCells = {{58, 3}, {62, 3}, {58, 2}, {59, 2}, {60, 2}, {61, 2},
                                        {62, 2}, {58, 1}, {59, 1}, {60, 1}, {61, 1}, {62, 1}};
const BuildingCells ferryLandingCells = {{28, 19}};
const BuildingCells greenBoarInnCells = {{8, 44}, {9, 44}, {10, 44}, {8, 45}};
// The list begins with the side door from the header, so the door's cell is the first one marked
// and is defined in one place.
const BuildingCells travellersInnCells = {travellersInnSideDoor, {32, 39}, {31, 39}};
const BuildingCells midnightInnCells = {{31, 40}, {32, 40}, {33, 40}, {31, 41}};
const BuildingCells happyHunterCells = {{7, 39}, {8, 39}, {9, 39}, {10, 39}};
const BuildingCells tailOfTheDogCells = {{39, 34}, {39, 33}};
const BuildingCells momsBarCells = {{5, 28}, {6, 28}};
const BuildingCells blackDevilCells = {{32, 44}, {31, 44}, {33, 44}, {31, 43}};
// This is a reference, not a copy, so both names read the same four cells.
const BuildingCells& healersRestCells = blackDevilCells;
const BuildingCells houseOfHealingCells = {{28, 34}, {28, 35}, {28, 36}, {29, 34}, {29, 35},
                                           {29, 36}, {30, 34}, {30, 35}, {30, 36}};

const BuildingCells darkWizardsCells = {{33, 41}, {33, 42}, {33, 43}};

const BuildingCells goblinKingsHallCells = {{2, 13}, {2, 14}, {2, 15}, {1, 13}, {1, 14}, {1, 15}};
const BuildingCells trollKingsHallCells = {{56, 56}, {56, 57}, {56, 58},
                                           {57, 56}, {57, 57}, {57, 58}};
const BuildingCells firstLevelFountainCells = {{13, 52}, {14, 52}, {15, 52}, {13, 53}, {14, 53},
                                               {15, 53}, {13, 54}, {14, 54}, {15, 54}};
const BuildingCells secondLevelFountainCells = {{24, 16}, {25, 16}, {24, 15}, {25, 15}};
const BuildingCells cryptCells = {{13, 26}, {14, 26}, {13, 27}, {14, 27}};
