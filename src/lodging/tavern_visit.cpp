// A visit to one of the City's taverns.
#include "lodging/lodging.h"

#include "world/game_types.h"
#include "world/location_dispatcher.h"
#include "world/player_record.h"

// Not open yet: the taverns turn the player back at the door.
void runTavern() {
    player.screenMode = ScreenMode::location;
    stepBackFromLocation();
}
