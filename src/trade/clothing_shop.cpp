// A visit to one of the City's clothing shops.
#include "trade/trade.h"

#include "world/game_types.h"
#include "world/location_dispatcher.h"
#include "world/player_record.h"

// Not open yet: the clothing shops turn the player back at the door.
void runClothingShop() {
    player.screenMode = ScreenMode::location;
    stepBackFromLocation();
}
