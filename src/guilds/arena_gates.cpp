// The three gates of the Arena, which lies on the City's map.
#include "guilds/guilds.h"

#include "shell/place_kit.h"
#include "world/game_types.h"
#include "world/player_record.h"

// Not open yet: the southern gate turns the player back as its "0" does.
void runArenaSouthGate() {
    const PlaceVisit visit = enterPlace(keepPicture);
    leavePlace(visit);
}

// Not open yet: the northern gate lets nobody in and puts the player outside
// in the City, as its "0" does.
void runArenaNorthGate() {
    const PlaceVisit visit = enterPlace(keepPicture);
    player.scenario = Scenario::city;
    leavePlaceAt(visit, 16, 1, 1.0f);
}

// Not open yet: the portcullis turns the player back as its "0" does.
void runArenaWestGate() {
    const PlaceVisit visit = enterPlace(keepPicture);
    leavePlace(visit);
}
