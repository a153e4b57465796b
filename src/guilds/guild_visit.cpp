// A visit to a guild hall.
#include "guilds/guilds.h"

#include "world/game_types.h"
#include "world/location_dispatcher.h"
#include "world/player_record.h"

// Not open yet: the guild halls turn the player back at the door.
void runGuild() {
    player.screenMode = ScreenMode::location;
    stepBackFromLocation();
}
