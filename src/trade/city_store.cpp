// The City's general store.
#include "trade/trade.h"

#include "world/game_types.h"
#include "world/location_dispatcher.h"
#include "world/player_record.h"

// Not open yet: the store turns the player back at the door.
void runCityStore() {
    player.screenMode = ScreenMode::location;
    stepBackFromLocation();
}
