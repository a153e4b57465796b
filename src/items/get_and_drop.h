// Moving objects and goods between the player and the square the player
// stands on. The screens for it are in get_and_drop_screens.h.
#pragma once

#include <cstdint>
#include <string>

// Commodity codes 1000 to 1011 name the goods of pile types 1 to 12.
constexpr std::int32_t firstCommodityCode = 1000;
constexpr std::int32_t lastCommodityCode = 1011;

// The player's count that a pile of this type (1 to 12) feeds, or null.
std::int32_t* goodCountOfPileType(std::int32_t type);
// " Food Packet(s)" ... " Copper" for pile types 1 to 12, "" for others.
const char* pileLabel(std::int32_t type);
// How the pick-up dialog and the buffer list name a row: a pile's units and
// label, a potion's name once identified, otherwise the table name.
std::string offeredObjectText(std::int32_t row);
// True when the row is live and lies on the player's square.
bool liesHere(std::int32_t row);

// Puts a row on the player's square and empties every slot that held it.
void dropObjectHere(std::int32_t row);
// How a drop of goods ended: all of it, nothing asked for or held, no row
// for a new pile, part of it or none because the pile here is at the int
// limit (the rest stays with the player).
enum class GoodsDrop { dropped, nothing, noRoom, partly, pileFull };
// Moves up to amount of the good (code 1000 to 1011) from the player's count
// onto the pile here, or a new pile. With no row free for a new pile nothing
// moves.
GoodsDrop dropGoodsHere(std::int32_t code, std::int32_t amount);
// Takes the row: a pile into the player's counts (then gone), anything else
// carried. The encumbrance test is the caller's. A pile takes only what the
// count can still hold; false when some of it stays on the floor.
bool takeObject(std::int32_t row);
