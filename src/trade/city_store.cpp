// The City's general store.
#include "trade/trade.h"

#include "shell/place_kit.h"

// Not open yet: the store turns the player back at the door.
void runCityStore() {
    const PlaceVisit visit = enterPlace(keepPicture);
    leavePlace(visit);
}
