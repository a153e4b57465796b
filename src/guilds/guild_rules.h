// The rules of the guild halls: which guild stands where, who is turned
// away, the first-visit lessons, membership, the ring and the spells taught.
#pragma once

#include <cstdint>
#include <string>

#include "guilds/guild_tables.h"
#include "items/guild_locker.h"

struct PlayerRecord;

// No guild stands here: the visit ends at the door.
constexpr std::int32_t noGuild = -1;

constexpr std::int32_t ringReplacementPrice = 120; // silvers
constexpr std::int32_t practicePrice = 100;        // silvers
constexpr std::int32_t practiceHours = 4;
constexpr std::int32_t newSpellSkill = 40;
// Rows 12 and 13 give no lesson and keep no first-visit flag.
constexpr std::int32_t lessonGuildCount = 12;

// The City by the cell, the Dungeon by the place id (an unknown place opens
// the Wizards of Chaos Guild); a City cell of no guild and any other
// scenario give noGuild.
std::int32_t guildAt(std::int32_t scenario, std::int32_t x, std::int32_t y, std::int32_t placeId);
// The guild at the player's position.
std::int32_t findGuildIndex();

// True when a membership (full or associate) is held in a guild whose rival
// is this guild.
bool isRefusedAsRival(const std::int32_t (&membership)[guildCount], std::int32_t guild);

enum class MemberMenu { none, associate, full };
// Anything but the two membership values counts as no membership.
MemberMenu memberMenuFor(std::int32_t membership);
bool hasFullMembership(const std::int32_t (&membership)[guildCount]);

// Applies the guild's one-time lesson to the player and returns its text
// (with the new value where the lesson shows one); "" for rows 12 and 13.
std::string applyFirstVisitLesson(PlayerRecord& record, std::int32_t guild);

enum class JoinRefusal { none, inexperienced, tooDark, tooRighteous };
// Level first, then the lower and the upper alignment bound.
JoinRefusal joinRefusal(std::int32_t level, std::int32_t alignment, std::int32_t guild);

// Every other full membership becomes associate, this one full, and the
// ring is charged in full.
void joinInFull(PlayerRecord& record, std::int32_t guild);
void joinAsAssociate(PlayerRecord& record, std::int32_t guild);
// The membership ends and the one locker all guilds share is emptied.
void resignMembership(PlayerRecord& record, std::int32_t guild);

// The name the guild's ring bears; "Guild Ring" outside the table.
std::string ringName(std::int32_t guild);
// The charges an answer buys: never below 0, never past a full ring.
std::int32_t ringChargesToBuy(std::int32_t answer, std::int32_t charges);
// Adds charges, the total capped at 99.
void addRingCharges(PlayerRecord& record, std::int32_t amount);

// Fills guildSpellList with the guild's spells in index order, empties the
// rest and returns how many it filled.
std::int32_t buildGuildSpellList(std::int32_t guild);
// The last scroll position of the list: the count minus 6, minus 7 for the
// Thieves Guild, whose last spell never comes into view.
std::int32_t spellListMaximum(std::int32_t guild, std::int32_t spellsTaught);

// The known-spell rows in use, bounded by the table whatever was loaded.
std::int32_t knownSpellRowsInUse(const PlayerRecord& record);
bool knowsSpell(const PlayerRecord& record, std::int32_t spellIndex);
// False once every row a save keeps is in use.
bool spellBookHasRoom(const PlayerRecord& record);
// Enters the spell at 40 percent; false (nothing changed) when the index is
// no spell or the spell book has no room.
bool addKnownSpell(PlayerRecord& record, std::int32_t spellIndex);
// One practice: the skill grows by one, held at the int's top.
void practiseKnownSpell(const PlayerRecord& record, std::int32_t knownRow);
