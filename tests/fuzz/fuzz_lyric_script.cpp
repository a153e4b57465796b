// Feeds any bytes to the lyric-script reader as a script file, then steps
// the lyrics through it frame by frame the way a song screen does.
//
// The song font's texture needs an X display from the moment it is built,
// so this target brings its own glyph drawers: the linker then leaves the
// font's file out, and what would be drawn is only checked for sense.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "shell/song_font.h"
#include "shell/song_lyrics.h"

namespace {
double spentInFrame = 0.0;
double elapsed() {
    return spentInFrame;
}
void noSleep(std::int32_t) {}
std::size_t drawnCharacters = 0;
} // namespace

void setSongColour(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}

void drawSongText(std::int32_t, const std::string& text) {
    for (char c : text) {
        drawnCharacters += static_cast<unsigned char>(c) != 0;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    setLyricTiming(elapsed, noSleep);
    // The first byte is how far into its frame the song screen is.
    spentInFrame = size > 0 ? data[0] * 2.0 : 0.0;
    lyricMode = size > 1 ? data[1] % 6 : 0;
    lyricBaseColour = size > 2 ? data[2] % 4 : 0;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    readLyricScript(in);
    for (int frame = 0; frame < 20000 && lyricNextIndex < lyricLineCount; ++frame) {
        updateSongLyrics();
    }
    return 0;
}
