// The lyrics that run along the screen while a song plays: a base line and,
// over it, the part being sung, stepped once per frame by the delays of the
// song's lyric script. They are drawn in the song font (song_font.h).
#pragma once

#include <cstdint>
#include <istream>
#include <string>

#include "platform/frame_clock.h"

struct LyricLineRecord {
    // 19 or less: a text line from that column; 21 to 14999: a delay in
    // milliseconds; 150000 to 150003: a colour marker; 20: the lyrics stop.
    std::int32_t value;
    std::string text; // "COLOUR!" for a marker, "ERROR!" for a row without a comma
};

constexpr std::int32_t lyricScriptRows = 2048;

namespace LyricValue {
enum : std::int32_t {
    lastColumn = 19,
    stop = 20,
    shortestDelay = 21,
    longestDelay = 14999,
    cyan = 150000,
    blue = 150001,
    green = 150002,
    white = 150003,
};
}

namespace LyricMode {
enum : std::int32_t { none = 0, blueBase = 1, greenBase = 2, cyanHighlight = 3, greyHighlight = 4 };
}

extern LyricLineRecord lyricScript[lyricScriptRows];
extern std::int32_t lyricLineCount;
extern std::int32_t lyricNextIndex;
extern std::int32_t lyricDelayLeft;
extern std::string lyricBaseLine;
extern std::int32_t lyricBaseColumn;
extern std::string lyricHighlightLine;
extern std::int32_t lyricHighlightColumn;
extern std::int32_t lyricMode;
extern std::int32_t lyricBaseColour; // 0 none yet, 1 blue, 2 green
// Frames since the script was loaded; the song screens count it up.
extern std::int32_t songFrameCount;
// The song screens restart it at the top of every frame.
extern FrameClock songClock;

// Parses one script line into a row ("EOF" is the caller's business).
LyricLineRecord parseLyricLine(const std::string& line);
// Reads rows into lyricScript up to "EOF", the end of the stream or the end
// of the table, whichever comes first; sets lyricLineCount.
void readLyricScript(std::istream& in);
// Resets the lyric state and reads the script of that name from the music
// set's folder (lyricScriptPath, song_files.h).
void loadLyricScript(const std::string& name);
// One step of the lyrics and the lyric row's drawing; once per frame.
void updateSongLyrics();

// Where updateSongLyrics reads the part of the frame already spent and how
// it waits its 100-millisecond steps. Tests pass their own clock; nullptr
// puts back songClock and a real sleep.
using LyricElapsedSource = double (*)(); // milliseconds
using LyricSleeper = void (*)(std::int32_t milliseconds);
void setLyricTiming(LyricElapsedSource elapsed, LyricSleeper sleeper);
