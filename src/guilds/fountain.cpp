// The fountains.
#include "guilds/guilds.h"

#include "world/game_types.h"
#include "world/location_dispatcher.h"
#include "world/player_record.h"

// Not open yet: the player walks back from the fountain.
void runFountain() {
    player.screenMode = ScreenMode::location;
    stepBackFromLocation();
}
