#include "world/player_record.h"

PlayerRecord player{};

void stepBackFromLocation() {
    // Back to the cell the place was entered from, whichever way the player
    // faces now: the moves remember both of its coordinates.
    player.x = player.previousX;
    player.y = player.previousY;
    player.cellOffset = 1.6f;
    player.screenMode = ScreenMode::maze;
}
