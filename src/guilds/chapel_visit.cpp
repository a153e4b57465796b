// The Dungeon chapel: a menu over the chapel song.
#include "guilds/chapel_visit.h"

#include <cstdint>

#include "shell/audio.h"
#include "shell/game_frames.h"
#include "shell/location_pictures.h"
#include "shell/place_kit.h"

namespace {

constexpr std::int32_t chapelSong = 3;

// Starts the song with the first frame; does nothing while it plays.
void startChapelSong() {
    playLocationMusic(chapelSong);
}

// The lines but "(0) Leave" are shown and do nothing.
const PlaceMenu chapelMenu = {
    beginLocationFrame,
    TextArea::lower,
    {{.column = centredColumn, .row = 1, .text = "Welcome to the Dungeon Chapel."},
     {.column = centredColumn, .row = 3, .text = "What would you like to do?"},
     {.column = 8, .row = 5, .text = "(1) Pray"},
     {.column = 8, .row = 6, .text = "(2) Listen to a sermon"},
     {.column = 8, .row = 7, .text = "(3) Consult with a priest"},
     {.column = 8, .row = 8, .text = "(4) Make a donation"},
     {.key = "0", .column = 8, .row = 9, .text = "(0) Leave"},
     {.key = "down"}},
    startChapelSong};

} // namespace

void runChapel() {
    const PlaceVisit visit = enterPlace(LocationPicture::chapel);
    runMenu(chapelMenu);
    stopLocationMusic();
    leavePlace(visit);
}
