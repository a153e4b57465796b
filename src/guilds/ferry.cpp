// The ferry landing on the river.
#include "guilds/guilds.h"

#include "world/game_types.h"
#include "world/location_dispatcher.h"
#include "world/player_record.h"

// Not open yet: the boatman is not there, and the player walks back from the
// landing as if leaving with "0".
void runRiverCrossing() {
    player.screenMode = ScreenMode::location;
    stepBackFromLocation();
}
