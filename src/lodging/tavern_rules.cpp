/*
 * Answers what the tavern the player stands in asks at its door and counter, all from one shared
 * tavernTable row chosen by index. findTavernIndex turns PlayerRecord.placeId into that index, and
 * every other function takes it and treats an index outside the table as no tavern. Paying dues
 * zeroes the row, so tavernHasDues and tavernAdmission answer differently afterwards.
 */
#include "lodging/tavern_rules.h"

#include "lodging/tavern_tables.h"
#include "shell/coins.h"
#include "shell/counts.h"
#include "shell/opening_hours.h"
#include "world/player_record.h"

namespace {

bool isTavern(std::int32_t tavern) {
    return tavern >= 0 && tavern < tavernCount;
}

} // namespace

// The first row with a matching place id wins.
std::int32_t findTavernIndex() {
    for (std::int32_t t = 0; t < tavernCount; ++t) {
        if (tavernTable[t].placeId == player.placeId) {
            return t;
        }
    }
    return noTavern;
}

std::int32_t tavernPrice(std::int32_t listPrice, std::int32_t tavern) {
    if (!isTavern(tavern)) {
        return clampedNonNegativeCount(listPrice);
    }
    // The float factor widened to double, so 1.4f makes 50 cost 69.
    return clampedNonNegativeCount(truncatedCount(
        static_cast<double>(listPrice) * static_cast<double>(tavernTable[tavern].priceFactor)));
}

// At Misty Mountain's 3.5 factor this is 280.
std::int32_t tavernRoundPrice(std::int32_t tavern) {
    return tavernPrice(80, tavern);
}

bool tavernIsOpenAt(std::int32_t tavern, std::int32_t hour) {
    return isTavern(tavern) &&
           isOpenAt(tavernTable[tavern].openingHour, tavernTable[tavern].closingHour, hour);
}

bool tavernHasDues(std::int32_t tavern) {
    return isTavern(tavern) && tavernTable[tavern].dues > 0;
}

// Dues are checked before the hours, so a club with unpaid dues offers membership even while shut.
TavernAdmission tavernAdmission(std::int32_t tavern, std::int32_t hour) {
    if (tavernHasDues(tavern)) {
        return TavernAdmission::membershipOffer;
    }
    return tavernIsOpenAt(tavern, hour) ? TavernAdmission::entrance : TavernAdmission::closed;
}

bool payTavernDues(std::int32_t tavern) {
    if (!isTavern(tavern)) {
        return false;
    }
    // A reference, so the zeroed dues stay in the shared table; a row already at zero returns true
    // with nothing paid.
    TavernRecord& row = tavernTable[tavern];
    if (row.dues > 0) {
        if (!canAfford(0, 0, row.dues)) {
            return false;
        }
        payCoins(0, 0, row.dues);
        row.dues = 0;
    }
    return true;
}

void raiseTavernStanding(std::int32_t tavern) {
    if (isTavern(tavern)) {
        addToCount(player.tavernStanding[tavern], 1);
    }
}

void lowerTavernStanding(std::int32_t tavern) {
    if (isTavern(tavern)) {
        addToCount(player.tavernStanding[tavern], -1);
    }
}
