// The Dungeon chapel.
#include "guilds/guilds.h"

#include "world/game_types.h"
#include "world/location_dispatcher.h"
#include "world/player_record.h"

// Not open yet: the chapel turns the player back at the door.
void runChapel() {
    player.screenMode = ScreenMode::location;
    stepBackFromLocation();
}
