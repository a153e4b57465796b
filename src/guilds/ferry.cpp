// The ferry landing on the river.
#include "guilds/guilds.h"

#include "shell/place_kit.h"

// Not open yet: the boatman is not there, and the player walks back from the
// landing as if leaving with "0".
void runRiverCrossing() {
    const PlaceVisit visit = enterPlace(keepPicture);
    leavePlace(visit);
}
