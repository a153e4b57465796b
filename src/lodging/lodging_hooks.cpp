/*
 * Puts the lodgings' state back: a new character's standing with the taverns and the hovel, and,
 * for tests, the menus, job offers, dues and rathskeller mood.
 */
#include "lodging/lodging_hooks.h"

#include <algorithm>
#include <iterator>

#include "lodging/lodging_jobs.h"
#include "lodging/rathskeller_rules.h"
#include "lodging/tavern_tables.h"
#include "world/player_record.h"

void resetLodgingForNewCharacter() {
    std::fill(std::begin(player.tavernStanding), std::end(player.tavernStanding), 2);
    // 5 is hovelStrangerStanding, so the hovel greets the character as a stranger until they first
    // leave it.
    player.hovelStanding = 5;
}

void resetLodgingForTests() {
    for (auto& row : tavernDrinkMenus) {
        std::fill(std::begin(row), std::end(row), 0);
    }
    for (auto& row : tavernFoodMenus) {
        std::fill(std::begin(row), std::end(row), 0);
    }
    std::fill(std::begin(innJobOffers), std::end(innJobOffers), JobOfferRecord{});
    std::fill(std::begin(tavernJobOffers), std::end(tavernJobOffers), JobOfferRecord{});
    // Dues paid and the host's mood last for the program run otherwise.
    restoreTavernDues();
    resetRathskellerForTests();
}
