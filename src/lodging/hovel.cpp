// The hovel.
#include "lodging/lodging.h"

#include "shell/place_kit.h"

// Not open yet: the hovel turns the player back at the door.
void runHovel() {
    const PlaceVisit visit = enterPlace(keepPicture);
    leavePlace(visit);
}
