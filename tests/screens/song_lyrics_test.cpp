#include <gtest/gtest.h>

#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "shell/screen_record.h"
#include "shell/song_files.h"
#include "shell/song_font.h"
#include "shell/song_frame.h"
#include "shell/song_lyrics.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "support/rules/source_folder.h"
#include "support/test_window.h"
#include "world/player_record.h"

namespace {

// The song's clock as the tests set it, and the sleeps asked of it.
double frameSpent = 0.0;
std::vector<std::int32_t> sleeps;

double testElapsed() {
    return frameSpent;
}
void testSleep(std::int32_t milliseconds) {
    sleeps.push_back(milliseconds);
}

struct Drawn {
    std::int32_t column;
    std::string text;
    Colour colour;
};

const Colour blue(59, 83, 255);
const Colour green(54, 127, 40);
const Colour cyan(161, 238, 255);
const Colour grey(192, 192, 192);

class SongLyrics : public testing::Test {
  protected:
    void SetUp() override {
        useTestWindow(0);
        setLyricTiming(testElapsed, testSleep);
        frameSpent = 0.0;
        sleeps.clear();
        lyricMode = LyricMode::none;
        lyricBaseColour = 0;
        player.musicSetB = false;
    }
    void TearDown() override {
        setLyricTiming(nullptr, nullptr);
        player.musicSetB = false;
        std::istringstream empty;
        readLyricScript(empty);
    }

    static void useScript(const std::string& text) {
        std::istringstream in(text);
        readLyricScript(in);
    }

    // One frame of a song screen: what the lyric step drew.
    static std::vector<Drawn> frame() {
        clearScreenRecord();
        updateSongLyrics();
        std::vector<Drawn> drawn;
        for (const ScreenTextEntry& entry : screenRecord()) {
            if (entry.area == TextArea::lyric) {
                drawn.push_back({entry.column, entry.text, entry.colour});
            }
        }
        return drawn;
    }
};

// Switches to an empty scratch folder for one test.
struct ScratchFolder {
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("qvz_lyrics_" + std::to_string(getpid()));
    ScratchFolder() {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "data/audio/B");
        std::filesystem::current_path(root);
    }
    ~ScratchFolder() {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(root);
    }
    static void write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
};

} // namespace

TEST_F(SongLyrics, LinesParseIntoValueAndText) {
    struct Case {
        const char* line;
        std::int32_t value;
        const char* text;
    };
    const Case cases[] = {
        {"2,HELLO THERE", 2, "HELLO THERE"},
        {"7, A B ", 7, " A B "},
        {"  -3,LEFT", -3, "LEFT"},
        {"+12x,Y", 12, "Y"},
        {",NOTHING", 0, "NOTHING"},
        {"3,A,B", 3, "A,B"},
        {"500", 500, "ERROR!"},
        {"", 0, "ERROR!"},
        {"WORD", 0, "ERROR!"},
        {"CYAN", 150000, "COLOUR!"},
        {"BLUE", 150001, "COLOUR!"},
        {"GREEN", 150002, "COLOUR!"},
        {"WHITE", 150003, "COLOUR!"},
        {"cyan", 0, "ERROR!"},
        {"CYAN ", 0, "ERROR!"},
        {"BLUE,X", 0, "X"},
        // Numbers past 32 bits saturate instead of overflowing.
        {"99999999999999", INT32_MAX, "ERROR!"},
        {"-99999999999999,A", INT32_MIN, "A"},
    };
    for (const Case& c : cases) {
        const LyricLineRecord row = parseLyricLine(c.line);
        EXPECT_EQ(row.value, c.value) << '"' << c.line << '"';
        EXPECT_EQ(row.text, c.text) << '"' << c.line << '"';
    }
}

TEST_F(SongLyrics, ReadingStopsAtEofTheFileEndOrTheTableEnd) {
    useScript("BLUE\r\n2,HELLO THERE\r\nCYAN\r\n2,HELLO\r\n500\r\n2,HELLO THERE\r\n300\r\nEOF\r\n"
              "1,AFTER THE END\n");
    ASSERT_EQ(lyricLineCount, 7);
    const std::int32_t values[] = {150001, 2, 150000, 2, 500, 2, 300};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(lyricScript[i].value, values[i]) << i;
    }
    EXPECT_EQ(lyricScript[1].text, "HELLO THERE"); // no carriage return kept

    useScript("BLUE\n1,NO END LINE");
    EXPECT_EQ(lyricLineCount, 2);
    EXPECT_EQ(lyricScript[1].text, "NO END LINE");

    // Far more rows than the table holds, and no "EOF": the reading ends at
    // the table's last row and the rows stay in use.
    std::string longScript;
    for (int i = 0; i < 3000; ++i) {
        longScript += "1,ROW " + std::to_string(i) + "\n";
    }
    useScript(longScript);
    EXPECT_EQ(lyricLineCount, lyricScriptRows);
    EXPECT_EQ(lyricScript[lyricScriptRows - 1].text, "ROW 2047");
    EXPECT_EQ(frame().size(), 0u); // mode none: a text line sets nothing
}

TEST_F(SongLyrics, TheExampleScriptStepsFrameByFrame) {
    lyricMode = LyricMode::none;
    useScript("BLUE\n2,HELLO THERE\nCYAN\n2,HELLO\n500\n2,HELLO THERE\n300\nEOF\n");

    // The marker and the base line in one frame.
    std::vector<Drawn> drawn = frame();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, "HELLO THERE");
    EXPECT_EQ(drawn[0].column, 2);
    EXPECT_EQ(drawn[0].colour, blue);

    // HELLO turns cyan over it and the 500 ms delay starts.
    drawn = frame();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].text, "HELLO");
    EXPECT_EQ(drawn[1].colour, cyan);
    EXPECT_EQ(lyricDelayLeft, 500);
    EXPECT_TRUE(sleeps.empty());

    // Waited out in five frames of 100 ms, each showing both lines.
    for (int step = 1; step <= 4; ++step) {
        drawn = frame();
        ASSERT_EQ(drawn.size(), 2u) << step;
        EXPECT_EQ(drawn[0].colour, blue);
        EXPECT_EQ(drawn[1].text, "HELLO");
        EXPECT_EQ(lyricDelayLeft, 500 - 100 * step);
    }
    drawn = frame();
    EXPECT_EQ(sleeps, std::vector<std::int32_t>(5, 100));
    EXPECT_EQ(screenRowText(TextArea::lyric, 0).substr(0, 12), " HELLO THERE");
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().text, "HELLO THERE");
    EXPECT_EQ(drawn.back().colour, cyan);
    EXPECT_EQ(lyricDelayLeft, 300);

    // The script is exhausted: the last delay is never waited out.
    EXPECT_TRUE(frame().empty());
    EXPECT_EQ(sleeps.size(), 5u);
    EXPECT_TRUE(frame().empty());
}

TEST_F(SongLyrics, DelaysAreShortenedByTheFrameAlreadySpent) {
    struct Case {
        double spent;
        std::int32_t delay, left, steps;
    };
    const Case cases[] = {
        {0, 21, 21, 1},    {0, 250, 250, 3},   {60, 100, 40, 1},       {60, 200, 200, 2},
        {300, 100, 10, 1}, {100, 200, 100, 1}, {0, 14999, 14999, 150},
    };
    for (const Case& c : cases) {
        lyricMode = LyricMode::blueBase;
        useScript(std::to_string(c.delay) + "\n1,NEXT\nEOF\n");
        frameSpent = c.spent;
        sleeps.clear();
        EXPECT_TRUE(frame().empty());
        EXPECT_EQ(lyricDelayLeft, c.left) << c.delay << " after " << c.spent;
        frameSpent = 0.0;
        int frames = 0;
        std::vector<Drawn> drawn;
        while (lyricNextIndex < lyricLineCount && frames < 1000) {
            drawn = frame();
            ++frames;
        }
        EXPECT_EQ(frames, c.steps) << c.delay << " after " << c.spent;
        EXPECT_EQ(static_cast<std::int32_t>(sleeps.size()), c.steps);
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn.back().text, "NEXT");
    }
}

TEST_F(SongLyrics, EachFrameTakesOneMarkerOneTextLineAndOneDelay) {
    // Two text lines in a row show in two frames, two markers take two.
    lyricMode = LyricMode::blueBase;
    lyricBaseColour = 1;
    useScript("1,FIRST\n1,SECOND\nGREEN\nWHITE\n1,THIRD\nEOF\n");
    EXPECT_EQ(frame()[0].text, "FIRST");
    std::vector<Drawn> drawn = frame();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, "SECOND");
    // GREEN empties the base line and comes after a text line: next frame.
    EXPECT_EQ(lyricNextIndex, 2);
    EXPECT_TRUE(frame().empty());
    EXPECT_EQ(lyricBaseColour, 2);
    EXPECT_EQ(lyricNextIndex, 3);
    // WHITE, then the highlight line: no base line, so nothing is drawn.
    EXPECT_TRUE(frame().empty());
    EXPECT_EQ(lyricMode, LyricMode::greyHighlight);
    EXPECT_EQ(lyricHighlightLine, "THIRD");
    EXPECT_EQ(lyricNextIndex, lyricLineCount);
}

TEST_F(SongLyrics, StopRowsSkippedRowsAndALastMarker) {
    // A row of 20 holds the lyrics for the rest of the song, row left blank.
    lyricMode = LyricMode::blueBase;
    useScript("1,BEFORE\n20\n1,NEVER\nEOF\n");
    EXPECT_EQ(frame().size(), 1u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(frame().empty());
    }
    EXPECT_EQ(lyricNextIndex, 1);

    // Rows above the markers, and those between the delays and the markers,
    // are skipped in the marker's turn: after a text line they wait a frame.
    for (const char* skipped : {"150004", "15000", "149999"}) {
        lyricMode = LyricMode::blueBase;
        useScript(std::string("1,ONE\n") + skipped + "\n1,TWO\nEOF\n");
        EXPECT_EQ(frame()[0].text, "ONE") << skipped;
        EXPECT_EQ(lyricNextIndex, 1) << skipped;
        std::vector<Drawn> drawn = frame();
        ASSERT_EQ(drawn.size(), 1u) << skipped;
        EXPECT_EQ(drawn[0].text, "TWO");
        EXPECT_EQ(lyricDelayLeft, 0) << skipped;
    }

    // A script whose last row is a marker applies it and shows nothing more.
    lyricMode = LyricMode::blueBase;
    useScript("1,LINE\nCYAN\nEOF\n");
    frame();
    EXPECT_TRUE(frame().empty());
    EXPECT_EQ(lyricMode, LyricMode::cyanHighlight);
    EXPECT_TRUE(frame().empty());
}

TEST_F(SongLyrics, ColoursCarryOverAndANewScriptStartsAfresh) {
    useScript("GREEN\n3,GREEN WORDS\nWHITE\n3,GREEN\n1000\nEOF\n");
    frame();
    frame();
    EXPECT_EQ(lyricDelayLeft, 1000);
    frame();

    // A new script mid-way starts from its first row with no delay running,
    // and without a marker of its own it keeps the last colours.
    useScript("1,NEXT SONG\nEOF\n");
    EXPECT_EQ(lyricNextIndex, 0);
    EXPECT_EQ(lyricDelayLeft, 0);
    EXPECT_TRUE(lyricBaseLine.empty());
    std::vector<Drawn> drawn = frame();
    // Mode 4 sets the highlight; with an empty base line nothing is drawn.
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(lyricHighlightLine, "NEXT SONG");

    lyricMode = LyricMode::greenBase;
    useScript("2,STILL GREEN\nEOF\n");
    drawn = frame();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].colour, green);
}

TEST_F(SongLyrics, ScriptsLoadFromTheChosenMusicSet) {
    ScratchFolder folder;
    ScratchFolder::write("data/audio/song.txt", "BLUE\n1,FIRST SET\nEOF\n");
    ScratchFolder::write("data/audio/B/song.txt", "BLUE\n1,SECOND SET\n1,MORE\nEOF\n");
    songFrameCount = 41;
    loadLyricScript("song.txt");
    EXPECT_EQ(songFrameCount, 0);
    ASSERT_EQ(lyricLineCount, 2);
    EXPECT_EQ(lyricScript[1].text, "FIRST SET");

    player.musicSetB = true;
    loadLyricScript("song.txt");
    ASSERT_EQ(lyricLineCount, 3);
    EXPECT_EQ(lyricScript[1].text, "SECOND SET");

    // A script that cannot be opened says so once and leaves the row blank,
    // whether it is missing or a FIFO, a folder or a device lies in its
    // place. The FIFO holds a whole script and keeps its writer, so that a
    // load that opened it anyway would play that script rather than wait.
    ASSERT_EQ(mkfifo("data/audio/B/fifo.txt", 0600), 0);
    const int writer = open("data/audio/B/fifo.txt", O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    const std::string fifoScript = "BLUE\n1,FROM A FIFO\nEOF\n";
    ASSERT_EQ(write(writer, fifoScript.data(), fifoScript.size()),
              static_cast<ssize_t>(fifoScript.size()));
    std::filesystem::create_directory("data/audio/B/folder.txt");
    std::filesystem::create_symlink("/dev/null", "data/audio/B/device.txt");
    for (const char* name : {"missing.txt", "fifo.txt", "folder.txt", "device.txt"}) {
        testing::internal::CaptureStderr();
        loadLyricScript(name);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Error: lyrics file could not be loaded\n")
            << name;
        EXPECT_EQ(lyricLineCount, 0) << name;
        EXPECT_TRUE(frame().empty()) << name;
    }
    close(writer);
    EXPECT_TRUE(sleeps.empty());
}

TEST_F(SongLyrics, GlyphsComeFromTheirCellsAtTheirColumns) {
    struct Case {
        char character;
        std::int32_t cell;
    };
    const Case cases[] = {{' ', 0},   {'A', 1},  {'Z', 26}, {'!', 27}, {'?', 28},
                          {'\'', 29}, {'-', 30}, {'.', 31}, {'a', 33}, {'0', -16}};
    for (const Case& c : cases) {
        EXPECT_EQ(songFontCell(static_cast<unsigned char>(c.character)), c.cell) << c.character;
    }
    setSongColour(1, 2, 3, 4);
    drawSongGlyph(5, 'C');
    EXPECT_EQ(songGlyphSprite.getTextureRect(), PixelRect(96, 0, 32, 16));
    EXPECT_EQ(songGlyphSprite.getPosition(),
              Point2(static_cast<float>(lyricLeft + 128), static_cast<float>(lyricTop)));
    EXPECT_EQ(songGlyphSprite.getColour(), Colour(1, 2, 3, 4));
    drawSongText(3, "AB.");
    EXPECT_EQ(songGlyphSprite.getTextureRect(), PixelRect(31 * 32, 0, 32, 16));
    EXPECT_EQ(songGlyphSprite.getPosition().x, static_cast<float>(lyricLeft + 32 * 4));
}

// A text line is drawn where its glyphs reach the window and nowhere else,
// for any column the reader gives: no sum that places a glyph overflows.
TEST_F(SongLyrics, GlyphsOffTheWindowAreDrawnNowhere) {
    // The 1024-pixel test window: columns -5 to 26 reach it.
    ASSERT_EQ(lyricLeft, 192);
    struct Case {
        const char* line;
        std::int32_t column;
        const char* drawn; // "" for nothing
    };
    const Case cases[] = {
        {"-100000000,ABC", 0, ""},   {"-2147483648,ABC", 0, ""},
        {"-99999999999,ABC", 0, ""}, {"-7,ABCDEFGH", -5, "CDEFGH"},
        {"0,ERROR!", 0, "ERROR!"},   {"19,ABCDEFGHIJKL", 19, "ABCDEFGH"},
    };
    for (const Case& c : cases) {
        lyricMode = LyricMode::blueBase;
        useScript(std::string(c.line) + "\nEOF\n");
        const std::vector<Drawn> drawn = frame();
        if (*c.drawn == '\0') {
            EXPECT_TRUE(drawn.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(drawn.size(), 1u) << c.line;
        EXPECT_EQ(drawn[0].column, c.column) << c.line;
        EXPECT_EQ(drawn[0].text, c.drawn) << c.line;
    }
    drawSongGlyph(2, 'A');
    drawSongGlyph(INT32_MIN, 'B');
    EXPECT_EQ(songGlyphSprite.getPosition().x, static_cast<float>(lyricLeft + 32));
}

// Every script a song's words are read from, in each music set that plays
// the song, loads, fits the lyric row and its font, and plays through to a
// blank row.
TEST_F(SongLyrics, TheGamesScriptsPlayThrough) {
    std::set<std::string> files;
    for (const SongFiles& song : songFiles) {
        for (const bool musicSetB : {false, true}) {
            const std::string words = songLyricScript(song.song);
            if (!words.empty() && !songFile(song.song, musicSetB).empty()) {
                files.insert(sourceFolder() + "/" + lyricScriptPath(words, musicSetB));
            }
        }
    }
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        readLyricScript(in);
        ASSERT_GT(lyricLineCount, 10) << file;
        int textLines = 0;
        for (int i = 0; i < lyricLineCount; ++i) {
            const LyricLineRecord& row = lyricScript[i];
            if (row.value <= LyricValue::lastColumn) {
                ++textLines;
                EXPECT_GE(row.value, 1) << file;
                EXPECT_LE(row.value + static_cast<std::int32_t>(row.text.size()) - 1, 20) << file;
                for (char c : row.text) {
                    EXPECT_GE(songFontCell(static_cast<unsigned char>(c)), 0) << file;
                    EXPECT_LE(songFontCell(static_cast<unsigned char>(c)), 31) << file;
                }
            } else {
                const bool marker = row.value >= LyricValue::cyan && row.value <= LyricValue::white;
                const bool delay =
                    row.value >= LyricValue::shortestDelay && row.value <= LyricValue::longestDelay;
                EXPECT_TRUE(marker || delay) << file << " row " << i;
            }
        }
        EXPECT_GT(textLines, 8) << file;
        int frames = 0;
        while (lyricNextIndex < lyricLineCount && frames < 5000) {
            frame();
            ++frames;
        }
        EXPECT_EQ(lyricNextIndex, lyricLineCount) << file;
        // About as many 100 ms steps as the song has seconds times ten.
        EXPECT_GT(sleeps.size(), 300u) << file;
        EXPECT_LT(sleeps.size(), 700u) << file;
        EXPECT_TRUE(frame().empty()) << file;
        sleeps.clear();
    }
}

TEST_F(SongLyrics, TheSongFrameBeginsAFreshLocationFrameInEveryScenario) {
    for (const std::int32_t scenario : {Scenario::city, Scenario::dungeon, Scenario::arena}) {
        useScript("BLUE\n2,HELLO THERE\n500\nEOF\n");
        player.scenario = scenario;
        clearScreenRecord();
        drawText(0, 5, "STALE");
        const std::int32_t framesBefore = songFrameCount;
        beginSongFrame();
        EXPECT_EQ(songFrameCount, framesBefore + 1) << scenario;
        bool stale = false;
        for (const ScreenTextEntry& entry : screenRecord()) {
            stale = stale || entry.text == "STALE";
        }
        EXPECT_FALSE(stale) << scenario;
        EXPECT_NE(screenRowText(TextArea::lyric, 0).find("HELLO THERE"), std::string::npos)
            << scenario;
        presentFrame();
    }
}
