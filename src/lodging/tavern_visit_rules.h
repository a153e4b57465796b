// What a tavern visit changes: an order served, the free drink and meal for
// a penniless regular, the names on the table, and the patrons' answer to a
// round for the house.
// No screens here; the visit draws and reads the keys.
#pragma once

#include <cstdint>
#include <string>

#include "lodging/tavern_tables.h"

struct PlayerRecord;

enum class TavernSeat { none = 0, bar = 1, table = 2, booth = 3 };

// The whole purse reckoned in copper, wide enough for any coin counts.
std::int64_t purseInCopper(const PlayerRecord& who);

// A drink served: thirst down (not below 0), drunkenness and flasks up.
void serveDrink(PlayerRecord& who, const DrinkRecord& drink);
// A dish served: hunger down (not below 0), the food tally up by twice the
// hunger it satisfies, packets up.
void serveDish(PlayerRecord& who, const DishRecord& dish);

// True when the flasks or packets an order hands over fit into the counts.
bool canTakeOrder(const PlayerRecord& who, const DrinkRecord& drink);
bool canTakeOrder(const PlayerRecord& who, const DishRecord& dish);

// The last four names served, replaced slot by slot in turn.
struct TavernOnTable {
    std::string names[4];
    std::int32_t nextSlot = 0;
};
void putOnTable(TavernOnTable& table, const std::string& name);

// What the patrons do at a standing just raised by a round.
std::string roundReaction(std::int32_t standing, const std::string& playerName);

// A regular (standing above 3) with an empty purse gets a free drink when
// out of flasks and thirst is above 56, and a free meal when out of packets
// and hunger is above 96. Each applies its gift and returns true when given.
bool giveFreeDrink(PlayerRecord& who, std::int32_t standing);
bool giveFreeMeal(PlayerRecord& who, std::int32_t standing);

// The song (of songFiles, song_files.h) of roll r (1 to 5) in the chosen
// music set; r outside 1 to 5 is taken as 1.
std::int32_t tavernSong(std::int32_t r, bool musicSetB);

// Where a drink or dish price starts on its list row: column 30 up to 999;
// a longer price moves left so that a blank still stands before "coppers".
std::int32_t tavernPriceColumn(std::int32_t price);
