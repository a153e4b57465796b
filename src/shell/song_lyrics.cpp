// The lyric scripts and their stepping, frame by frame; the song font that
// draws them is in song_font.cpp.
#include "shell/song_lyrics.h"
#include "shell/song_font.h"

#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

#include "shell/file_reading.h"
#include "shell/song_files.h"
#include "shell/value_reading.h"
#include "world/player_record.h"

LyricLineRecord lyricScript[lyricScriptRows];
std::int32_t lyricLineCount = 0;
std::int32_t lyricNextIndex = 0;
std::int32_t lyricDelayLeft = 0;
std::string lyricBaseLine;
std::int32_t lyricBaseColumn = 0;
std::string lyricHighlightLine;
std::int32_t lyricHighlightColumn = 0;
std::int32_t lyricMode = LyricMode::none;
std::int32_t lyricBaseColour = 0;
std::int32_t songFrameCount = 0;
FrameClock songClock;

namespace {

constexpr std::int32_t sleepStep = 100;
// Room for a full table of long lines; what lies past it is never read.
constexpr std::size_t maxLyricScriptBytes = std::size_t{1} << 20;

double songClockMilliseconds() {
    return static_cast<double>(songClock.elapsed().count()) / 1000.0;
}

void sleepMilliseconds(std::int32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

LyricElapsedSource elapsedSource = songClockMilliseconds;
LyricSleeper sleeper = sleepMilliseconds;

bool isDelay(std::int32_t value) {
    return value >= LyricValue::shortestDelay && value <= LyricValue::longestDelay;
}

// Markers and every other value past the delays share the marker's turn in
// a step; only the four markers do anything.
bool takesMarkerTurn(std::int32_t value) {
    return value > LyricValue::longestDelay;
}

void applyMarker(std::int32_t value) {
    switch (value) {
    case LyricValue::cyan:
        lyricMode = LyricMode::cyanHighlight;
        break;
    case LyricValue::blue:
        lyricMode = LyricMode::blueBase;
        lyricBaseColour = 1;
        lyricBaseLine.clear();
        break;
    case LyricValue::green:
        lyricMode = LyricMode::greenBase;
        lyricBaseColour = 2;
        lyricBaseLine.clear();
        break;
    case LyricValue::white:
        lyricMode = LyricMode::greyHighlight;
        break;
    default:
        break;
    }
}

void setBaseColour() {
    if (lyricBaseColour == 1) {
        setSongColour(59, 83, 255, 255);
    } else if (lyricBaseColour == 2) {
        setSongColour(54, 127, 40, 255);
    }
}

void setHighlightColour() {
    if (lyricMode == LyricMode::cyanHighlight) {
        setSongColour(161, 238, 255, 255);
    } else if (lyricMode == LyricMode::greyHighlight) {
        setSongColour(192, 192, 192, 255);
    }
}

void drawBaseLine() {
    setBaseColour();
    drawSongText(lyricBaseColumn, lyricBaseLine);
}

void drawHighlightLine() {
    setHighlightColour();
    drawSongText(lyricHighlightColumn, lyricHighlightLine);
}

void takeTextLine(const LyricLineRecord& row) {
    lyricHighlightLine.clear();
    if (lyricMode == LyricMode::blueBase || lyricMode == LyricMode::greenBase) {
        lyricBaseColumn = row.value;
        lyricBaseLine = row.text;
    } else if (lyricMode == LyricMode::cyanHighlight || lyricMode == LyricMode::greyHighlight) {
        lyricHighlightColumn = row.value;
        lyricHighlightLine = row.text;
    }
    drawBaseLine();
    if (!lyricBaseLine.empty()) {
        drawHighlightLine();
    }
}

// The delay less the part of the frame already spent, once that part is
// more than half of it; a tenth of it when the frame took longer still.
void startDelay(std::int32_t delay) {
    double share = 1.0 - elapsedSource() / delay;
    if (share > 0.5) {
        share = 1.0;
    } else if (share < 0.0) {
        share = 0.1;
    }
    lyricDelayLeft = static_cast<std::int32_t>(share * delay);
}

void resetLyricPlayback() {
    lyricNextIndex = 0;
    lyricDelayLeft = 0;
    lyricLineCount = 0;
    lyricHighlightLine.clear();
    lyricBaseLine.clear();
    songFrameCount = 0;
}

} // namespace

LyricLineRecord parseLyricLine(const std::string& line) {
    const std::size_t comma = line.find(',');
    if (comma != std::string::npos) {
        return {readWholeNumber(std::string_view(line).substr(0, comma)), line.substr(comma + 1)};
    }
    if (line == "CYAN") {
        return {LyricValue::cyan, "COLOUR!"};
    }
    if (line == "BLUE") {
        return {LyricValue::blue, "COLOUR!"};
    }
    if (line == "GREEN") {
        return {LyricValue::green, "COLOUR!"};
    }
    if (line == "WHITE") {
        return {LyricValue::white, "COLOUR!"};
    }
    return {readWholeNumber(line), "ERROR!"};
}

void readLyricScript(std::istream& in) {
    resetLyricPlayback();
    std::string line;
    // A script without its "EOF", or longer than the table, ends where the
    // file or the table does; the rows read so far stay in use.
    while (lyricLineCount < lyricScriptRows && readTextLine(in, line)) {
        if (line == "EOF") {
            break;
        }
        lyricScript[lyricLineCount] = parseLyricLine(line);
        ++lyricLineCount;
    }
    lyricHighlightLine.clear();
    lyricBaseLine.clear();
}

void loadLyricScript(const std::string& name) {
    resetLyricPlayback();
    // A FIFO, a folder or a device in its place cannot be loaded either.
    const std::optional<std::string> text =
        readRegularFile(lyricScriptPath(name, player.musicSetB), maxLyricScriptBytes);
    if (!text) {
        std::cerr << "Error: lyrics file could not be loaded" << std::endl;
        return;
    }
    std::istringstream in(*text);
    readLyricScript(in);
}

void updateSongLyrics() {
    if (lyricNextIndex >= lyricLineCount) {
        return;
    }
    if (lyricDelayLeft > 0) {
        drawBaseLine();
        drawHighlightLine();
        sleeper(sleepStep);
        lyricDelayLeft -= sleepStep;
        if (lyricDelayLeft > 0) {
            return;
        }
        lyricDelayLeft = 0;
        lyricHighlightLine.clear();
    }
    // At most one marker, one text line and one delay, in that order.
    bool markerTaken = false;
    bool textTaken = false;
    while (lyricNextIndex < lyricLineCount) {
        const LyricLineRecord& row = lyricScript[lyricNextIndex];
        if (takesMarkerTurn(row.value)) {
            if (markerTaken || textTaken) {
                return;
            }
            applyMarker(row.value);
            markerTaken = true;
        } else if (row.value <= LyricValue::lastColumn) {
            if (textTaken) {
                return;
            }
            takeTextLine(row);
            textTaken = true;
        } else if (isDelay(row.value)) {
            startDelay(row.value);
            ++lyricNextIndex;
            return;
        } else {
            return; // a stop row holds the lyrics for the rest of the song
        }
        ++lyricNextIndex;
    }
}

void setLyricTiming(LyricElapsedSource elapsed, LyricSleeper sleep) {
    elapsedSource = elapsed ? elapsed : songClockMilliseconds;
    sleeper = sleep ? sleep : sleepMilliseconds;
}
