// The oracle's rules over the player record: the closed day, what an
// offering is, the gold it takes and the Reforged Ring's reward. What the
// oracle says is in oracle_texts.h.
#pragma once

#include <cstdint>

// Three refused offerings in one visit and the oracle sends the player off.
constexpr std::int32_t oracleStrikeLimit = 3;
// The least gold that buys a wisdom.
constexpr std::int32_t oracleWisdomPrice = 5;
constexpr std::int32_t oracleRingBonus = 5;

// True when the oracle closed its doors to the player today.
bool isOracleClosedToday();
// Closes today to the player; turnedAway also marks the player refused.
void closeOracleDay(bool turnedAway);

// What a choice from the inventory pages is to the oracle.
enum class OracleOffering {
    nothing,      // nothing chosen
    commonGood,   // food, water, torches, timepieces, compasses, keys
    preciousGood, // crystals, gems, jewels, silver, copper
    gold,
    reforgedRing,
    otherObject,
    unknown // no such good, or a row the player does not carry
};
OracleOffering classifyOracleOffering(std::int32_t choice);

// "Food Packet(s)" ... "Copper" for the goods the oracle burns, "" for
// others (gold included: it has its own text).
const char* oracleGoodWord(std::int32_t code);
// Burns up to amount of the good (code 1000 to 1011); the count stops at 0.
void burnOfferedGood(std::int32_t code, std::int32_t amount);

enum class GoldOffering {
    tooLittle, // the gold burns, and the oracle is not pleased
    ignored,   // the purse cannot pay the price: nothing happens
    wisdom     // the gold burns and buys a wisdom
};
GoldOffering goldOfferingOutcome(std::int32_t amount, std::int32_t goldCarried);

// The Reforged Ring's reward: stamina, charisma, wisdom and alignment up,
// none past 255.
void rewardReforgedRing();

// The next wisdom's text while any is left, else null.
const char* nextOracleWisdom();
// One more wisdom told; the count stops at the total.
void countOracleWisdom();
