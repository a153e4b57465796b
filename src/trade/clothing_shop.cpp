// A visit to one of the City's clothing shops.
#include "trade/trade.h"

#include "shell/place_kit.h"

// Not open yet: the clothing shops turn the player back at the door.
void runClothingShop() {
    const PlaceVisit visit = enterPlace(keepPicture);
    leavePlace(visit);
}
