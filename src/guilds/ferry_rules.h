// The ferry landing: what the ghostly boatman makes of an offering.
#pragma once

#include <cstdint>
#include <string>

// Across the river, and where the trip down the river ends.
constexpr std::int32_t ferryAcrossX = 28;
constexpr std::int32_t ferryAcrossY = 20;
constexpr std::int32_t ferryDownRiverX = 11;
constexpr std::int32_t ferryDownRiverY = 30;
// The fare: exactly this many coppers, offered at midnight.
constexpr std::int32_t ferryFareCoppers = 2;

// The boatman's word for a counted good (code 1000 to 1011), "" for others.
std::string ferryGoodName(std::int32_t code);

enum class FerryFare { crossing, notEnough, downRiver };
// An offer of amount coppers with carried in the purse at hour:minute.
FerryFare ferryCopperOffer(std::int32_t amount, std::int32_t carried, std::int32_t hour,
                           std::int32_t minute);

// The message of a trip down the river that took the named offering.
std::string downTheRiverText(const std::string& name);
