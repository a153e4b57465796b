// The goblin king's and the troll king's halls.
#include "guilds/guilds.h"

#include "shell/place_kit.h"

// Not open yet: the goblin king's hall turns the player back.
void runGoblinKing() {
    const PlaceVisit visit = enterPlace(keepPicture);
    leavePlace(visit);
}

// Not open yet: the troll king's hall turns the player back.
void runTrollKing() {
    const PlaceVisit visit = enterPlace(keepPicture);
    leavePlace(visit);
}
