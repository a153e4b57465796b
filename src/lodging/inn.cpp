// The City's inns.
#include "lodging/lodging.h"

#include "shell/place_kit.h"

// Not open yet: the inns turn the player back at the door.
void runInn() {
    const PlaceVisit visit = enterPlace(keepPicture);
    leavePlace(visit);
}
