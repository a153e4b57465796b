// A visit to one of the City's weapon and armour smiths.
#include "trade/trade.h"

#include "world/game_types.h"
#include "world/location_dispatcher.h"
#include "world/player_record.h"

// Not open yet: the smiths turn the player back at the door.
void runSmithy() {
    player.screenMode = ScreenMode::location;
    stepBackFromLocation();
}
