// The guild locker: twelve counts kept at a guild, one per counted good, and
// the sale of guild-ring charges that shares its deposit dialog.
#pragma once

#include <cstdint>
#include <string>

// The code of the deposit dialog that asks for guild-ring charges.
constexpr std::int32_t ringChargeCode = 1012;
// The most charges a guild ring holds, whether charged at a guild or sold
// to its locker.
constexpr std::int32_t maxRingCharges = 99;

// The dialogs' questions; "" for a code they do not know.
std::string withdrawalPrompt(std::int32_t code);
std::string depositPrompt(std::int32_t code);
// The "(up to n)" of the dialogs: the locker's count for a withdrawal, the
// player's for a deposit, the charges the ring still takes for 1012.
std::int32_t withdrawalLimit(std::int32_t code);
std::int32_t depositLimit(std::int32_t code);
// Move up to amount of the good (1000 to 1011) between the player and the
// locker; return what moved, 0 when nothing did.
std::int32_t moveFromLocker(std::int32_t code, std::int32_t amount);
std::int32_t moveToLocker(std::int32_t code, std::int32_t amount);
