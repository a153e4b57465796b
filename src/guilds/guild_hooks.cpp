/*
 * Returns the guild, oracle, healer and quest fields of the global player record to a new
 * character's state. A separate reset puts the shared spell tables and the visited guild back for
 * tests.
 */
#include "guilds/guild_hooks.h"

#include <algorithm>
#include <iterator>

#include "guilds/guild_tables.h"
#include "world/player_record.h"

namespace {

template <typename T, std::size_t n> void fillAll(T (&values)[n], T value) {
    std::fill(values, values + n, value);
}

void resetQuests(PlayerRecord& p) {
    p.goblinKingMet = false;
    p.goblinKingDefied = false;
    p.goblinKingSlain = false;
    p.goblinFightPending = false;
    p.goblinRingHalfGiven = false;
    p.trollKingMet = false;
    p.trollKingDefied = false;
    p.trollKingSlain = false;
    p.trollFightPending = false;
    p.trollRingHalfGiven = false;
    p.goblinLairKeeps = 0;
    p.trollLairKeeps = 0;
    p.cryptStoryTold = false;
}

} // namespace

void resetGuildsForNewCharacter() {
    PlayerRecord& p = player;
    // The explicit type is needed because the array gives int32_t while GuildMembership::none has
    // the unnamed enum type, so deduction alone would conflict.
    fillAll<std::int32_t>(p.guildMembership, GuildMembership::none);
    p.guildRingCharges = 0;
    fillAll(p.guildLocker, 0);
    fillAll(p.guildFirstVisit, false);
    p.knownSpellCount = 0;
    resetKnownSpells();

    p.oracleRefused = false;
    p.oracleRefusalDay = 255;
    p.oracleRefusalMonth = 255;
    p.oracleRefusalYear = 255;
    p.oracleWisdomCount = 0;
    fillAll(p.healerVisitDay, 0);
    fillAll(p.healerVisitHour, 0);
    fillAll(p.healerVisitMinute, 0);
    resetQuests(p);
}

// Fills every knownSpells row with zeroed records, skill values included, unlike resetKnownSpells.
void resetGuildsForTests() {
    std::fill(std::begin(knownSpells), std::end(knownSpells), KnownSpellRecord{});
    std::fill(std::begin(guildSpellList), std::end(guildSpellList), GuildSpellOfferRecord{});
    currentGuild = 0;
}
