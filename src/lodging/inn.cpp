// The City's inns.
#include "lodging/lodging.h"

#include "world/game_types.h"
#include "world/location_dispatcher.h"
#include "world/player_record.h"

// Not open yet: the inns turn the player back at the door.
void runInn() {
    player.screenMode = ScreenMode::location;
    stepBackFromLocation();
}
