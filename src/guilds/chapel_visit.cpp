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
    {{"", centredColumn, 1, "Welcome to the Dungeon Chapel.", "", nullptr},
     {"", centredColumn, 3, "What would you like to do?", "", nullptr},
     {"", 8, 5, "(1) Pray", "", nullptr},
     {"", 8, 6, "(2) Listen to a sermon", "", nullptr},
     {"", 8, 7, "(3) Consult with a priest", "", nullptr},
     {"", 8, 8, "(4) Make a donation", "", nullptr},
     {"0", 8, 9, "(0) Leave", "", nullptr},
     {"down", 0, 0, "", "", nullptr}},
    startChapelSong};

} // namespace

void runChapel() {
    const PlaceVisit visit = enterPlace(LocationPicture::chapel);
    runMenu(chapelMenu);
    stopLocationMusic();
    leavePlace(visit);
}
