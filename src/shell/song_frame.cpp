#include "shell/song_frame.h"

#include "shell/game_frames.h"
#include "shell/song_lyrics.h"

void beginSongFrame() {
    songClock.restart();
    // The location frame is begun in every scenario: without it the text
    // would draw over whatever the window last held and the frame would
    // end without having begun.
    beginLocationFrame();
    updateSongLyrics();
    ++songFrameCount;
}
