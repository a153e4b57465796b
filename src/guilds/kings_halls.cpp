// The goblin king's and the troll king's halls.
#include "guilds/guilds.h"

#include "world/game_types.h"
#include "world/location_dispatcher.h"
#include "world/player_record.h"

// Not open yet: the goblin king's hall turns the player back.
void runGoblinKing() {
    player.screenMode = ScreenMode::location;
    stepBackFromLocation();
}

// Not open yet: the troll king's hall turns the player back.
void runTrollKing() {
    player.screenMode = ScreenMode::location;
    stepBackFromLocation();
}
