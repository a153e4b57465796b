// The death screen: the death song with its words, until SPACE.
#include "game/death_screens.h"

#include "shell/audio.h"
#include "shell/place_kit.h"
#include "shell/song_files.h"
#include "shell/song_lyrics.h"
#include "shell/status_header.h"
#include "shell/window.h"
#include "world/player_record.h"

namespace {

// Starting the song again restarts its words too.
void playDeathSong() {
    loadLyricScript(songLyricScript(Song::death));
    playDeathMusic(player.musicSetB);
}

// A bare page with the header and the death song's words.
void beginDeathFrame() {
    songClock.restart();
    beginFrame();
    drawStatusHeader();
    updateSongLyrics();
}

bool restartDeathSong() {
    playDeathSong();
    return true;
}

const PlaceMenu deathMenu = {
    beginDeathFrame,
    TextArea::lower,
    {{.column = centredColumn, .row = 3, .text = "You're DEAD."},
     {.column = centredColumn, .row = 8, .text = "(Press SPACE to continue)"},
     {.key = "F1", .action = restartDeathSong},
     {.key = "SPACE"}},
    nullptr};

} // namespace

void runDeathScreen() {
    player.fixedEncounter = false;
    player.miniMapShown = false;
    player.screenMode = ScreenMode::death;
    playDeathSong();
    runMenu(deathMenu);
    stopDeathMusic();
}
