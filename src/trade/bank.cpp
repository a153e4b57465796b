// A visit to one of the City's banks.
#include "trade/trade.h"

#include "shell/place_kit.h"

// Not open yet: the banks turn the player back at the door.
void runBank() {
    const PlaceVisit visit = enterPlace(keepPicture);
    leavePlace(visit);
}
