/*
 * Answers the smiths' questions that need no screen: which smith a place is, whether it is open, a
 * ware's prices and price column, the day's wares, a ware's list name and the object rows its sale
 * adds. The functions that take a smith or ware index check it first, so a bad one gives false,
 * zero prices, an empty list or an empty name.
 */
#include "trade/smithy_rules.h"

#include "items/weapon_tables.h"
#include "shell/counts.h"
#include "shell/opening_hours.h"
#include "trade/smith_tables.h"

namespace {

bool isWare(std::int32_t ware) {
    return ware >= 0 && ware < smithWareCount;
}

bool isSmith(std::int32_t smith) {
    return smith >= 0 && smith < smithCount;
}

// Weapons and shields name weapon rows above 10; suits are 1 to 9.
bool isWeaponRef(std::int32_t itemRef) {
    return itemRef > 10;
}

} // namespace

std::int32_t findSmithIndex(std::int32_t placeId) {
    std::int32_t found = -1;
    // The loop never stops early, so when several smiths share a placeId the last one wins.
    for (std::int32_t s = 0; s < smithCount; ++s) {
        if (smithTable[s].placeId == placeId) {
            found = s;
        }
    }
    return found;
}

bool smithIsOpenAt(std::int32_t smith, std::int32_t hour) {
    return isSmith(smith) &&
           isOpenAt(smithTable[smith].openingHour, smithTable[smith].closingHour, hour);
}

SmithPrice smithWarePrice(std::int32_t basePrice, float priceFactor) {
    // The factor's single-precision value, multiplied without further
    // rounding: 32000 at 1.65f is 52799.99..., not 52800.
    const double product = static_cast<double>(basePrice) * static_cast<double>(priceFactor);
    // Both values truncate the same double product: 32000 at 1.65f gives 52799, and 52799.99...
    // times 0.75 gives 39599.
    return {truncatedCount(product), truncatedCount(product * 0.75)};
}

SmithPrice smithPriceOf(std::int32_t smith, std::int32_t ware) {
    if (!isSmith(smith) || !isWare(ware)) {
        return {0, 0};
    }
    return smithWarePrice(smithWareTable[ware].basePrice, smithTable[smith].priceFactor);
}

std::int32_t smithPriceColumn(std::int32_t price) {
    // For example, 999 is drawn from column 30, 1000 from column 28 and 10000 from column 27.
    if (price <= 999) {
        return 30;
    }
    return price <= 9999 ? 28 : 27;
}

std::vector<std::int32_t> smithWaresOfDay(std::int32_t smith) {
    std::vector<std::int32_t> wares;
    if (!isSmith(smith)) {
        return wares;
    }
    for (std::int32_t ware : smithStock[smith]) {
        if (isWare(ware)) {
            wares.push_back(ware);
        }
    }
    return wares;
}

std::string smithWareListName(std::int32_t ware) {
    if (!isWare(ware)) {
        return "";
    }
    const std::int32_t itemRef = smithWareTable[ware].itemRef;
    // A weapon reference past the weapon table falls back to the ware's own name.
    if (isWeaponRef(itemRef) && itemRef < weaponTableSize) {
        return weaponTable[itemRef].name;
    }
    return smithWareTable[ware].name;
}

SmithSaleObjects smithSaleObjects(std::int32_t ware) {
    SmithSaleObjects sale{false, {}};
    if (!isWare(ware)) {
        return sale;
    }
    const std::int32_t itemRef = smithWareTable[ware].itemRef;
    if (isWeaponRef(itemRef)) {
        sale.weapon = true;
        // weapon stays true even when the row is out of range, and rows is then left empty.
        if (itemRef < weaponTableSize) {
            sale.rows.push_back(itemRef);
        }
        return sale;
    }
    // Suit s reads armourSuitPieces row s - 1, and its -1 entries are skipped, so a three-piece
    // suit adds three rows. Any other reference adds nothing.
    if (itemRef >= 1 && itemRef <= armourSuitCount) {
        for (std::int32_t piece : armourSuitPieces[itemRef - 1]) {
            if (piece >= 0) {
                sale.rows.push_back(piece);
            }
        }
    }
    return sale;
}
