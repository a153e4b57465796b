// The oracle.
#include "guilds/guilds.h"

#include "world/game_types.h"
#include "world/location_dispatcher.h"
#include "world/player_record.h"

// Not open yet: the oracle turns the player back.
void runOracle() {
    player.screenMode = ScreenMode::location;
    stepBackFromLocation();
}
