// A visit to one of the City's banks.
#include "trade/trade.h"

#include "world/game_types.h"
#include "world/location_dispatcher.h"
#include "world/player_record.h"

// Not open yet: the banks turn the player back at the door.
void runBank() {
    player.screenMode = ScreenMode::location;
    stepBackFromLocation();
}
