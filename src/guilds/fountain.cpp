// The fountains.
#include "guilds/guilds.h"

#include "shell/place_kit.h"

// Not open yet: the player walks back from the fountain.
void runFountain() {
    const PlaceVisit visit = enterPlace(keepPicture);
    leavePlace(visit);
}
