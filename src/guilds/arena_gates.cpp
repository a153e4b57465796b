// The three gates of the Arena, which lies on the City's map.
#include "guilds/guilds.h"

#include "world/game_types.h"
#include "world/location_dispatcher.h"
#include "world/player_record.h"

// Not open yet: the southern gate turns the player back as its "0" does.
void runArenaSouthGate() {
    player.screenMode = ScreenMode::location;
    stepBackFromLocation();
}

// Not open yet: the northern gate lets nobody in and puts the player outside
// in the City, as its "0" does.
void runArenaNorthGate() {
    player.screenMode = ScreenMode::location;
    player.x = 16;
    player.y = 1;
    player.cellOffset = 1.0f;
    player.scenario = Scenario::city;
    player.screenMode = ScreenMode::maze;
}

// Not open yet: the portcullis turns the player back as its "0" does.
void runArenaWestGate() {
    player.screenMode = ScreenMode::location;
    stepBackFromLocation();
}
