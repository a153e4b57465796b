// Where the buildings stand: the cells a place marks seen on the automap
// when the player enters it. The visits read them from here, and the map
// test holds the drawn maps to them, so a building moves in one place.
#pragma once

#include <vector>

#include "shell/place_visit.h"

using BuildingCells = std::vector<PlaceCell>;

// The cell of the Traveller's Inn beside its counter, which opens the inn
// as the counter does.
constexpr PlaceCell travellersInnSideDoor = {31, 38};

// The City
extern const BuildingCells generalStoreCells;
extern const BuildingCells hovelCells;
extern const BuildingCells rathskellerCells;
extern const BuildingCells ferryLandingCells;
extern const BuildingCells greenBoarInnCells;
extern const BuildingCells travellersInnCells;
extern const BuildingCells midnightInnCells;
extern const BuildingCells happyHunterCells;
extern const BuildingCells tailOfTheDogCells;
extern const BuildingCells momsBarCells;
// The Black Devil and the Healer's Rest share one building.
extern const BuildingCells blackDevilCells;
extern const BuildingCells& healersRestCells;
extern const BuildingCells houseOfHealingCells;

// The Dark Wizards' hall, in the City and in the Dungeon alike.
extern const BuildingCells darkWizardsCells;

// The Dungeon
extern const BuildingCells goblinKingsHallCells;
extern const BuildingCells trollKingsHallCells;
extern const BuildingCells firstLevelFountainCells;
extern const BuildingCells secondLevelFountainCells;
extern const BuildingCells cryptCells;
