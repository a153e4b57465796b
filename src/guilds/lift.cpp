// The lift.
#include "guilds/guilds.h"

#include "shell/place_kit.h"

// Not open yet: the player steps back out of the lift.
void runLift() {
    const PlaceVisit visit = enterPlace(keepPicture);
    leavePlace(visit);
}
