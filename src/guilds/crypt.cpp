// The crypt of King Halvik.
#include "guilds/guilds.h"

#include "world/game_types.h"
#include "world/player_record.h"

// Not open yet: no ghost appears, but the visit still ends where every visit
// ends, outside at (14, 28).
void runCrypt() {
    player.screenMode = ScreenMode::location;
    player.x = 14;
    player.y = 28;
    player.cellOffset = 1.6f;
    player.screenMode = ScreenMode::maze;
}
