// The oracle.
#include "guilds/guilds.h"

#include "shell/place_kit.h"

// Not open yet: the oracle turns the player back.
void runOracle() {
    const PlaceVisit visit = enterPlace(keepPicture);
    leavePlace(visit);
}
