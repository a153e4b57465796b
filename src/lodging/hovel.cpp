// The hovel.
#include "lodging/lodging.h"

#include "world/game_types.h"
#include "world/location_dispatcher.h"
#include "world/player_record.h"

// Not open yet: the hovel turns the player back at the door.
void runHovel() {
    player.screenMode = ScreenMode::location;
    stepBackFromLocation();
}
