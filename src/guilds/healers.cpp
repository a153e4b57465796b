// The City's healers.
#include "guilds/guilds.h"

#include "shell/place_kit.h"

// Not open yet: the healers turn the player back at the door.
void runHealer() {
    const PlaceVisit visit = enterPlace(keepPicture);
    leavePlace(visit);
}
