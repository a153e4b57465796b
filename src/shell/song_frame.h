// The frame start of the places that play a song with lyrics: the location
// picture with the status header, and one step of the running lyrics.
#pragma once

// Restarts the song clock, begins the location frame, steps the lyrics and
// counts the frame. The guilds and the item dialogs opened on a location
// screen start their frames with it.
void beginSongFrame();

// The smithies and the taverns start their frames the same way.
inline void beginSmithySongFrame() {
    beginSongFrame();
}
inline void beginTavernSongFrame() {
    beginSongFrame();
}
