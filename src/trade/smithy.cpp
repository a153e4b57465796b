// A visit to one of the City's weapon and armour smiths.
#include "trade/trade.h"

#include "shell/place_kit.h"

// Not open yet: the smiths turn the player back at the door.
void runSmithy() {
    const PlaceVisit visit = enterPlace(keepPicture);
    leavePlace(visit);
}
