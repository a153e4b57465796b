// Counts of coins and goods never wrap and never swallow what is put into
// them: what a count can still take, and a move between two counts that
// takes no more than the source holds and the destination can take.
#pragma once

#include <cstdint>

// How much more the count can take before the int limit; 0 at the limit.
std::int32_t roomIn(std::int32_t count);
// True when n (0 or less always fits) can be added without saturating.
bool fitsInto(std::int32_t count, std::int64_t n);
// The value held inside the int range.
std::int32_t clampedCount(std::int64_t value);
// The value held between 0 and the int limit: for what is never below none.
std::int32_t clampedNonNegativeCount(std::int64_t value);
// A count worked out in floating point (a price times a factor): truncated
// toward zero and held inside the int range; 0 for NaN, which is no number.
std::int32_t truncatedCount(double value);
// Adds n (or takes it for a negative n), stopping at the int limits.
void addToCount(std::int32_t& count, std::int64_t n);
// Moves the smallest of amount, the source and the destination's room from
// source to destination; returns what moved (0 when nothing did).
std::int32_t moveUpTo(std::int32_t& source, std::int32_t& destination, std::int64_t amount);
