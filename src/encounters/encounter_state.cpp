// The encounter state that the menus, the transactions and the loop share.
#include "encounters/encounter_state.h"

#include <cstdint>

#include "world/player_record.h"

bool encounterActive = false;
std::string encounterKey;

namespace {

struct HeldSquare {
    bool held;
    std::int32_t mapNumber;
    std::int32_t x;
    std::int32_t y;
};
// Zero-initialised, so no square is held at start.
HeldSquare heldSquare{};

} // namespace

void holdSquareUntilSteppedOff() {
    heldSquare = {true, player.mapNumber, player.x, player.y};
}

// Clears held the first time the player is seen elsewhere, and only holdSquareUntilSteppedOff sets
// it again. For example, with 5,5 held, passes at 5,6 and then 5,5 both return false.
bool standsOnHeldSquare() {
    heldSquare.held = heldSquare.held && heldSquare.mapNumber == player.mapNumber &&
                      heldSquare.x == player.x && heldSquare.y == player.y;
    return heldSquare.held;
}

void forgetHeldSquare() {
    heldSquare = {};
}
