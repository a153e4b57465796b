// What the player can do with a monster other than strike it, and the
// treasure a defeated monster leaves. Every result goes onto the message
// queue; most of these end the encounter.
#pragma once

#include <cstdint>

#include "encounters/monster_tables.h"

// No screen of their own (those are in transaction_screens.h).
void attemptCharm();
void attemptTrick();
void hailMonster();
void beginTransact();
void letMonsterLeave();
void yieldToRobber();
void buyHealerDiseaseCure();
void buyHealerPoisonCure();

// The rules behind the calls above, with their draws passed in so that a
// test can choose them.

// Percent chances for the player's statistic minus the monster's
// intelligence.
std::int32_t charmChance(std::int32_t difference);
std::int32_t trickChance(std::int32_t difference);
// False when the attempt fails before any draw.
bool charmPossible();
bool trickPossible();
// roll is the 1 to 100 draw; it is not read when the attempt is impossible.
void resolveCharm(std::int32_t roll);
void resolveTrick(std::int32_t roll);

// line is the 1 to 15 draw; the nobleman and the giver say their own piece.
void hailMonsterWithLine(std::int32_t line);

// The Offer after the pages: choice as they returned it, amount as typed
// (read for a good only; 0 when none was typed), pauperRoll the 0 to 6 draw
// (read for the pauper only). Whatever was chosen, the monster leaves and
// the encounter ends.
void settleOffer(std::int32_t choice, std::int32_t amount, std::int32_t pauperRoll);
// True when settleOffer will read its pauperRoll: the pauper is given some
// of a good the player carries. Only then is the draw taken, so a gift of
// nothing leaves every later draw where it was.
bool offerNeedsPauperRoll(std::int32_t choice, std::int32_t amount);

// Wound healing for n hit points at a silver each; false (nothing done, the
// healer's menu stays) when n is 0 or less.
bool healWounds(std::int32_t n);

// A slain monster's treasure. The draws come from roll (randomBetween in the
// game) in the order the treasure takes them.
using TreasureRoll = std::int32_t (*)(std::int32_t lo, std::int32_t hi);
constexpr int treasureGoodCount = 12;
struct TreasurePile {
    std::int32_t type; // ObjectType 1 to 12
    std::int32_t quantity;
};
struct TreasureDrop {
    TreasurePile piles[treasureGoodCount];
    std::int32_t pileCount;
    bool potion;
    std::int32_t potionKind;
    bool potionIdentified;
};
TreasureDrop rollTreasure(const MonsterRecord& monster, std::int32_t treasureFinding,
                          TreasureRoll roll);
// Lays the drop on the player's square and returns how many rows it left.
// What finds no room is pushed onto the message queue as one message.
std::int32_t layTreasure(const TreasureDrop& drop);
// Group slot 0 made afresh from the current kind, its treasure rolled and
// laid; the rows left (0 for a kind outside the table).
std::int32_t leaveMonsterTreasure(TreasureRoll roll);
extern const char* const treasureNoRoomMessage;
