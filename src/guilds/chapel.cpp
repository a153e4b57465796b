// The Dungeon chapel.
#include "guilds/guilds.h"

#include "shell/place_kit.h"

// Not open yet: the chapel turns the player back at the door.
void runChapel() {
    const PlaceVisit visit = enterPlace(keepPicture);
    leavePlace(visit);
}
