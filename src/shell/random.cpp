#include "shell/random.h"

#include <cstdlib>
#include <iostream>

namespace {
void reportDiceError() {
    std::cout << "\nDice roll 0 error!\n" << std::flush;
}
} // namespace

std::int32_t randomBetween(std::int32_t lo, std::int32_t hi) {
    // An empty range would divide by zero; report it and give the lower bound.
    if (hi < lo) {
        reportDiceError();
        return lo;
    }
    const std::int64_t span = static_cast<std::int64_t>(hi) - lo + 1;
    return static_cast<std::int32_t>(lo + std::rand() % span);
}

std::int32_t rollDice(std::int32_t count, std::int32_t sides) {
    if (count <= 0 || sides <= 0) {
        reportDiceError();
        return 0;
    }
    std::int32_t sum = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        sum += std::rand() % sides + 1;
    }
    return sum;
}
