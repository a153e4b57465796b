// The City's healers.
#include "guilds/guilds.h"

#include "world/game_types.h"
#include "world/location_dispatcher.h"
#include "world/player_record.h"

// Not open yet: the healers turn the player back at the door.
void runHealer() {
    player.screenMode = ScreenMode::location;
    stepBackFromLocation();
}
