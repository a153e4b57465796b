// The lift.
#include "guilds/guilds.h"

#include "world/game_types.h"
#include "world/location_dispatcher.h"
#include "world/player_record.h"

// Not open yet: the player steps back out of the lift.
void runLift() {
    player.screenMode = ScreenMode::location;
    stepBackFromLocation();
}
