// The oracle's rules.
#include "guilds/oracle_rules.h"

#include <algorithm>

#include "encounters/combat.h"
#include "guilds/oracle_texts.h"
#include "items/get_and_drop.h"
#include "items/inventory_screens.h"
#include "items/object_buffer.h"
#include "world/player_record.h"

namespace {

// The commodity code of gold, the inverse of the mapping in classifyOracleOffering (type = code -
// firstCommodityCode + 1), so the check on it can come before the general range test.
constexpr std::int32_t goldCode = firstCommodityCode + ObjectType::gold - 1;

// Widened to 64 bits so the sum cannot overflow, then capped: 252 becomes 255, not 257. There is
// no lower cap, so a negative value only rises by the bonus.
std::int32_t raisedStat(std::int32_t value) {
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{value} + oracleRingBonus, 255));
}

} // namespace

// All three parts of the date must match; the same day number in another month or year does not
// close the oracle.
bool isOracleClosedToday() {
    return player.oracleRefusalDay == player.day && player.oracleRefusalMonth == player.month &&
           player.oracleRefusalYear == player.year;
}

// Stamps today as the closed day. oracleRefused is only ever set here, never cleared.
void closeOracleDay(bool turnedAway) {
    player.oracleRefusalDay = player.day;
    player.oracleRefusalMonth = player.month;
    player.oracleRefusalYear = player.year;
    if (turnedAway) {
        player.oracleRefused = true;
    }
}

// The order of the tests matters: the gold code lies inside the commodity range, so it must be
// caught before the range test. Commodity types up to the key are common goods and the rest are
// precious. Any other choice is taken as an object buffer row.
OracleOffering classifyOracleOffering(std::int32_t choice) {
    if (choice == noCommodity) {
        return OracleOffering::nothing;
    }
    if (choice == goldCode) {
        return OracleOffering::gold;
    }
    if (choice >= firstCommodityCode && choice <= lastCommodityCode) {
        const std::int32_t type = choice - firstCommodityCode + 1;
        return type <= ObjectType::key ? OracleOffering::commonGood : OracleOffering::preciousGood;
    }
    // The row comes from the object buffer, which a save may have damaged.
    if (choice < 0 || choice >= objectBufferSize || choice >= player.objectCount ||
        objectBuffer[choice].location != ObjectLocation::carried) {
        // A row past the buffer, past the player's object count, or not carried is unknown and is
        // never read further.
        return OracleOffering::unknown;
    }
    const ObjectRecord& object = objectBuffer[choice];
    if (object.type == ObjectType::questItem && object.tableIndex == joinedRingItem) {
        return OracleOffering::reforgedRing;
    }
    return OracleOffering::otherObject;
}

// Indexed by code minus firstCommodityCode, so entry 0 is the first commodity code. Codes outside
// the range give "".
const char* oracleGoodWord(std::int32_t code) {
    static const char* const words[] = {
        "Food Packet(s)", "Water Flask(s)", "Torch(es)", "Timepiece(s)", "Compass(es)",
        "Key(s)",         "Crystal(s)",     "Gem(s)",    "Jewel(s)",     "",
        "Silver",         "Copper"};
    if (code < firstCommodityCode || code > lastCommodityCode) {
        return "";
    }
    return words[code - firstCommodityCode];
}

// Codes outside the range, a pile type with no count, or an amount of zero or less change nothing.
// Otherwise the count drops, floored at 0: holding 3 and burning 10 leaves 0.
void burnOfferedGood(std::int32_t code, std::int32_t amount) {
    if (code < firstCommodityCode || code > lastCommodityCode) {
        return;
    }
    std::int32_t* held = goodCountOfPileType(code - firstCommodityCode + 1);
    if (held == nullptr || amount <= 0) {
        return;
    }
    *held = std::max(*held - amount, 0);
}

// The amount is tested before the purse. Offering 3 is tooLittle whatever is carried, 7 with 4
// carried is ignored, and 7 with 20 carried buys wisdom.
GoldOffering goldOfferingOutcome(std::int32_t amount, std::int32_t goldCarried) {
    if (amount < oracleWisdomPrice) {
        return GoldOffering::tooLittle;
    }
    return goldCarried < oracleWisdomPrice ? GoldOffering::ignored : GoldOffering::wisdom;
}

void rewardReforgedRing() {
    player.stamina = raisedStat(player.stamina);
    player.charisma = raisedStat(player.charisma);
    player.wisdom = raisedStat(player.wisdom);
    player.alignment = raisedStat(player.alignment);
}

// The count of wisdoms told is the index of the next one, so once it reaches oracleWisdomTotal the
// text is null.
const char* nextOracleWisdom() {
    return oracleWisdomText(player.oracleWisdomCount);
}

void countOracleWisdom() {
    if (player.oracleWisdomCount < oracleWisdomTotal) {
        // A negative count restarts at 1, and a count already at the total stays there.
        player.oracleWisdomCount = std::max(player.oracleWisdomCount, 0) + 1;
    }
}
