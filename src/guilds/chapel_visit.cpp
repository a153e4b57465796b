// The Dungeon chapel: a menu over the chapel song.
#include "guilds/guilds.h"

#include <cstdint>

#include "shell/audio.h"
#include "shell/game_frames.h"
#include "shell/place_kit.h"
#include "shell/text_console.h"

namespace {

constexpr std::int32_t chapelPicture = 18;
constexpr std::int32_t chapelSong = 3;

void drawChapelMenu() {
    drawCentredLinesFrom(1, "Welcome to the Dungeon Chapel.");
    drawCentredLinesFrom(3, "What would you like to do?");
    drawText(8, 5, "(1) Pray");
    drawText(8, 6, "(2) Listen to a sermon");
    drawText(8, 7, "(3) Consult with a priest");
    drawText(8, 8, "(4) Make a donation");
    drawText(8, 9, "(0) Leave");
    // Starts the song with the first frame; does nothing while it plays.
    playLocationMusic(chapelSong);
}

} // namespace

// The other menu lines are shown and do nothing.
void runChapel() {
    const PlaceVisit visit = enterPlace(chapelPicture);
    waitForAnswer(beginLocationFrame, drawChapelMenu, {"0", "down"});
    stopLocationMusic();
    leavePlace(visit);
}
