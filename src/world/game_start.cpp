#include "world/game_start.h"

// The maze and its main loop are not playable yet: the game ends at once and
// the main menu shows again.
void startGame() {}
