// A visit to one of the City's taverns.
#include "lodging/lodging.h"

#include "shell/place_kit.h"

// Not open yet: the taverns turn the player back at the door.
void runTavern() {
    const PlaceVisit visit = enterPlace(keepPicture);
    leavePlace(visit);
}
