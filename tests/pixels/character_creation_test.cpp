/*
 * Drives character creation through scripted window events, with a frame hook that records each
 * presented frame's 24 upper text rows and whether the City's two gate sounds are playing. The
 * tests cover name and sex entry, the stat reels' stepping, turn-over, stopping and drawing, the
 * City and Dungeon stopping and joining sequences, and a whole new character. Each test starts
 * from a reset player in the City, with the random seed at 5 and creation waits shortened.
 * TearDown unhooks the recorder, restores full waits, empties the script and stops both gate
 * sounds, so nothing carries into the next test. Pictures and sounds come from a scratch data
 * folder and are missing unless a test writes them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/main_menu.h"
#include "game/new_character.h"
#include "platform/frame_clock.h"
#include "shell/audio.h"
#include "shell/audio_streams.h"
#include "shell/input.h"
#include "shell/picture_files.h"
#include "shell/pictures.h"
#include "shell/screen_record.h"
#include "shell/sound_files.h"
#include "shell/window.h"
#include "support/picture_test_support.h"
#include "support/scripted_events.h"
#include "support/test_window.h"
#include "support/wave_file.h"
#include "world/character_creation.h"
#include "world/name_entry_screens.h"
#include "world/player_record.h"
#include "world/stat_reel_screens.h"

using picture_test::blackColour;
using picture_test::ErrorStreamWatcher;
using picture_test::presentAndCapture;
using picture_test::ScratchDataFolder;
using picture_test::writePicture;

namespace {

using Steps = std::vector<std::vector<WindowEvent>>;

// Every character of the text as one typed-character event; "\r" is Return
// and "\b" Backspace, as the window reports them.
std::vector<WindowEvent> typed(const std::string& text) {
    // Each byte is cast through unsigned char, so bytes above 127 become codes 128 to 255 rather
    // than negative codes.
    std::vector<WindowEvent> events;
    for (const char c : text) {
        events.push_back(textEvent(static_cast<unsigned char>(c)));
    }
    return events;
}

// Gives raw code points, including ones a byte cannot carry such as 0x263A, as typed-character
// events.
std::vector<WindowEvent> codes(std::initializer_list<std::uint32_t> list) {
    std::vector<WindowEvent> events;
    for (const std::uint32_t code : list) {
        events.push_back(textEvent(code));
    }
    return events;
}

// A single key press that makes up a scripted step by itself.
std::vector<WindowEvent> key(const std::string& name) {
    return {keyPressEvent(name)};
}

// One presented frame as the player saw it: the upper text rows and the
// state of the City's stopping and joining sounds.
struct Frame {
    // Rows 0 to 23 of the upper text area, blank-padded as the screen holds them.
    std::vector<std::string> rows;
    // Sampled when the frame is presented, so a test can tell in which frames the stopping sound
    // was heard.
    bool gate3Playing;
    bool gate4Playing;
};

// Filled by recordFrame and emptied in SetUp; tests index it by frame order.
std::vector<Frame> frames;
// A bound on the sound-timed waits, in case the sound device never ends a
// sound: after it the sounds are stopped and the test fails.
FrameClock soundWatch;
// Set by recordFrame once the watch passes 10 seconds; the City stopping test fails on it.
bool soundsCutShort = false;

// Hooked to every presented frame. Past 10 seconds since SetUp it stops both gate sounds, so any
// wait tied to a sound ending can finish and the test can report the cut instead of hanging.
void recordFrame() {
    Frame frame;
    for (int row = 0; row < 24; ++row) {
        frame.rows.push_back(screenRowText(TextArea::upper, row));
    }
    frame.gate3Playing = cityGate3Sound.getStatus() == SoundStatus::playing;
    frame.gate4Playing = cityGate4Sound.getStatus() == SoundStatus::playing;
    frames.push_back(frame);
    if (soundWatch.elapsed() > std::chrono::seconds(10)) {
        soundsCutShort = true;
        cityGate3Sound.stop();
        cityGate4Sound.stop();
    }
}

// The text at a column (from 1) of a recorded row.
std::string at(const Frame& frame, int row, int column, std::size_t length) {
    // Columns count from 1. For example, at(frame, 5, 2, 14) reads characters 1 to 14 of row 5.
    return frame.rows[row].substr(static_cast<std::size_t>(column - 1), length);
}

// A frame counts as blank only when every row holds nothing but spaces.
bool blank(const Frame& frame) {
    for (const std::string& row : frame.rows) {
        if (row.find_first_not_of(' ') != std::string::npos) {
            return false;
        }
    }
    return true;
}

// The join text starts at column 2 of row 11, and the place name sits on row 13 at a column the
// caller gives: 7 for the City, 6 for the Dungeon.
bool showsJoin(const Frame& frame, int column, const std::string& place) {
    return at(frame, 11, 2, 37) == "You are now joined.  Prepare to enter" &&
           at(frame, 13, column, place.size()) == place;
}

// A short tone in the scratch data tree, under the game's file name.
void writeSound(const std::string& path, float seconds) {
    // Writes a mono sine at 22050 Hz. For example, 0.5 seconds gives 11025 samples, and the
    // amplitude of 8000 stays well inside the 16-bit range.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const unsigned rate = 22050;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(rate * seconds));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.06));
    }
    ASSERT_TRUE(writeWaveFile(path, samples, 1, rate));
}

class Creation : public testing::Test {
  protected:
    // The fixed seed makes the reels' drawn numbers repeat from run to run, and shortened waits
    // keep the creation pauses from slowing the tests.
    void SetUp() override {
        useTestWindow(0);
        setCreationWaitsShortened(true);
        std::srand(5);
        resetPlayer();
        player.scenario = Scenario::city;
        frames.clear();
        soundWatch.restart();
        soundsCutShort = false;
        setFramePresentedHook(recordFrame);
    }
    // The script is emptied so that leftover steps cannot feed the next test's input.
    void TearDown() override {
        setFramePresentedHook(nullptr);
        setCreationWaitsShortened(false);
        scriptSteps({});
        cityGate3Sound.stop();
        cityGate4Sound.stop();
    }

    // The pictures and sounds of creation are missing here unless a test
    // writes its own.
    ScratchDataFolder folder;
    // Collects what the platform writes to its error stream, such as reports of the missing
    // creation files.
    ErrorStreamWatcher platformReports;
};

// ---------------------------------------------------------------- name entry

struct NameCase {
    const char* what;
    Steps steps;
    std::string name;
    // 1 after an M answer and 2 after an F answer, as the cases show.
    std::int32_t sex;
};

// The name is capped at 24 characters, with Backspace freeing one place. Control characters and
// codes outside printable ASCII (27, 127, 0, 233, 0x263A, line feed, tab) are dropped. Only M, F,
// Y and N answer the questions, while X and close requests are ignored; N starts over with an
// empty name.
TEST_F(Creation, NameEntryTakesTypedTextOneCharacterAtATime) {
    const std::string x24(24, 'x');
    const NameCase cases[] = {
        {"letters over several frames",
         {typed("B"), typed("o"), typed("b"), typed("\r"), key("M"), key("Y")},
         "Bob",
         1},
        {"letters and Return in one frame", {typed("Ann\r"), key("F"), key("Y")}, "Ann", 2},
        {"a blank between letters in one frame",
         {typed("Al Bo\r"), key("M"), key("Y")},
         "Al Bo",
         1},
        {"control characters and other alphabets are dropped",
         {typed("A\n\tB"), codes({27, 127, 0, 233, 0x263A, 10}), typed("C\r"), key("M"), key("Y")},
         "ABC",
         1},
        {"Backspace on an empty name changes nothing, later removes the last letter",
         {typed("\b\bab\bc\r"), key("F"), key("Y")},
         "ac",
         2},
        {"the limit holds for every character of a frame",
         {typed(std::string(30, 'x') + "\r"), key("M"), key("Y")},
         x24,
         1},
        {"Backspace makes room for one more",
         {typed(x24), typed("yz"), typed("\bq"), typed("r"), typed("\r"), key("M"), key("Y")},
         std::string(23, 'x') + "q",
         1},
        {"Return on an empty name accepts it", {typed("\r"), key("M"), key("Y")}, "", 1},
        {"only the answers count, a close request neither",
         {typed("Cy\r"),
          key("X"),
          {closeEvent()},
          key("Y"),
          key("F"),
          key("M"),
          {closeEvent()},
          key("Y")},
         "Cy",
         2},
        {"N starts over with an empty name",
         {typed("Al\r"), key("F"), key("N"), typed("Bo\r"), key("M"), key("Y")},
         "Bo",
         1},
        {"key presses and close requests while typing are no text",
         {{closeEvent(), keyPressEvent("Q"), textEvent('E')}, typed("\r"), key("M"), key("Y")},
         "E",
         1},
        {"the sex key pressed in the frame of Return answers the question",
         {{textEvent('D'), textEvent('i'), keyPressEvent("RETURN"), textEvent(13),
           keyPressEvent("M")},
          key("Y")},
         "Di",
         1},
        {"a name of one blank still takes the sex", {typed(" \r"), key("F"), key("Y")}, " ", 2},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before each case so that the check below shows that entering a name clears it.
        player.fixedEncounter = true;
        scriptSteps(c.steps);
        enterNameAndSex();
        EXPECT_EQ(player.name, c.name);
        EXPECT_EQ(player.sex, c.sex);
        EXPECT_FALSE(player.fixedEncounter);
        // Every scripted step must have been consumed: no answer may be left unread, and none may
        // be missing.
        EXPECT_TRUE(scriptFinished());
        // Whatever was typed, no Return, line feed, tab or Backspace ends up in the stored name.
        EXPECT_EQ(player.name.find_first_of("\r\n\t\b"), std::string::npos);
    }
}

TEST_F(Creation, NameScreenShowsTheQuestionsAsTheAnswersArrive) {
    scriptSteps({typed("Bo"), typed("b\r"), key("F"), key("N"), typed("Ed\r"), key("M"), key("Y")});
    enterNameAndSex();
    // The first frame shows the title and an empty prompt with its cursor, and rows 16 to 22 stay
    // blank until Return.
    ASSERT_GE(frames.size(), 10u);

    const Frame& first = frames[0];
    EXPECT_EQ(at(first, 2, 2, 22), "Create a new character");
    EXPECT_EQ(at(first, 5, 2, 14), "Enter name: _ ");
    for (int row : {16, 18, 20, 22}) {
        EXPECT_EQ(first.rows[row], std::string(40, ' ')) << row;
    }
    // The step typed("Bo") shows up as one frame, with both letters and the cursor.
    EXPECT_EQ(at(frames[1], 5, 2, 15), "Enter name: Bo_");

    // Find the frames by what they show, in order.
    std::size_t i = 2;
    // The number of frames between typing and the sex question is not fixed, so the question's
    // first frame is searched for by its text.
    while (i < frames.size() && at(frames[i], 16, 2, 34) != "Art thou male or female ? (M or F)") {
        ++i;
    }
    ASSERT_LT(i, frames.size());
    EXPECT_EQ(at(frames[i], 5, 2, 16), "Enter name: Bob_");
    EXPECT_EQ(frames[i].rows[18], std::string(40, ' '));

    // After F, the name, the sex and the confirmation question all appear in the very next frame.
    const Frame& female = frames[i + 1];
    EXPECT_EQ(at(female, 18, 2, 15), "Thy name is Bob");
    EXPECT_EQ(at(female, 20, 11, 18), "Thy sex is female.");
    EXPECT_EQ(at(female, 22, 8, 25), "Is this correct? (Y or N)");

    // "N": the name and sex are gone, the old typing still shows once.
    const Frame& refused = frames[i + 2];
    EXPECT_EQ(refused.rows[16], std::string(40, ' '));
    EXPECT_EQ(refused.rows[20], std::string(40, ' '));
    EXPECT_EQ(at(frames[i + 3], 5, 2, 14), "Enter name: _ ");

    const Frame& last = frames.back();
    EXPECT_EQ(at(last, 18, 2, 14), "Thy name is Ed");
    EXPECT_EQ(at(last, 20, 12, 16), "Thy sex is male.");
    // "male" is centred one column to the right of "female", so the row's first 11 characters stay
    // blank.
    EXPECT_EQ(last.rows[20].substr(0, 11), std::string(11, ' '));
}

TEST_F(Creation, ABlankNameLeavesTheSexQuestionUndrawn) {
    // A name that is a single blank still takes M and Y and is stored, yet row 16 never shows the
    // sex question in any frame.
    scriptSteps({typed(" \r"), key("M"), key("Y")});
    enterNameAndSex();
    for (const Frame& frame : frames) {
        EXPECT_EQ(frame.rows[16], std::string(40, ' '));
    }
    EXPECT_EQ(at(frames.back(), 20, 12, 16), "Thy sex is male.");
}

// ---------------------------------------------------------------- the reels

TEST_F(Creation, AKeyInTheFirstFrameStopsEveryReelOnItsTableValue) {
    struct Case {
        const char* what;
        std::int32_t scenario;
        const char* keyName;
        std::int32_t copper, silver;
    };
    // With seed 5 and a key in the first frame, every reel stops on its table value. Stamina is 8
    // in the City and 10 in the Dungeon. The City's money reel goes into copper (254) with silver
    // 0, while the Dungeon's goes into silver (47) with copper at 250. A close request ("QUIT")
    // stops the reels like a key.
    const Case cases[] = {
        {"City", Scenario::city, "SPACE", 254, 0},
        {"City, closing the window", Scenario::city, "QUIT", 254, 0},
        {"Dungeon: its money reel takes the number below", Scenario::dungeon, "A", 250, 47},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's stored statistics would otherwise still stand.
        resetPlayer();
        scriptKeys({c.keyName});
        if (c.scenario == Scenario::dungeon) {
            rollDungeonCharacter();
        } else {
            rollCityCharacter();
        }
        const std::int32_t stamina = c.scenario == Scenario::dungeon ? 10 : 8;
        EXPECT_EQ(player.scenario, c.scenario);
        EXPECT_EQ(player.stamina, stamina);
        EXPECT_EQ(player.charisma, 13);
        EXPECT_EQ(player.strength, 15);
        EXPECT_EQ(player.intelligence, 10);
        EXPECT_EQ(player.wisdom, 18);
        EXPECT_EQ(player.skill, 10);
        EXPECT_EQ(player.hitPoints, 23);
        EXPECT_EQ(player.maxHitPoints, 23);
        EXPECT_EQ(player.copperCoins, c.copper);
        EXPECT_EQ(player.silverCoins, c.silver);
    }
}

// A reel with delay d moves once every d + 1 frames. Over 12 frames, reel 1 (delay 0) moves 12
// times and reel 4 (delay 5) moves 12 / 6 = 2 times. Reel 0 moves 4 times, which fits delay 2, and
// the money reel moves 2 times, which fits delay 5.
TEST_F(Creation, ReelsStepOnceEveryDelayPlusOneFrames) {
    startStatReels(Scenario::city);
    std::vector<int> moves(statReelCount, 0);
    for (int frame = 0; frame < 12; ++frame) {
        StatReelRecord before[statReelCount];
        std::copy(statReels, statReels + statReelCount, before);
        stepStatReels(Scenario::city);
        for (int i = 0; i < statReelCount; ++i) {
            // Adds 1 for each frame whose y differs from the frame before.
            moves[i] += statReels[i].y != before[i].y;
        }
    }
    // Charisma (delay 0) every frame; City wisdom (delay 5) every sixth.
    EXPECT_EQ(moves[1], 12);
    EXPECT_EQ(moves[4], 2);
    EXPECT_EQ(moves[0], 4);
    EXPECT_EQ(moves[moneyReel], 2);
}

// For how many steps of its y each number stood in the reel's window, and
// the new numbers that the turn-overs drew.
struct ReelRun {
    // How many steps of y each number stood in view before the next turn-over; the first entry
    // counts from the start of the spin.
    std::vector<int> positions;
    // Every distinct number that came in at a turn-over.
    std::set<std::int32_t> drawn;
};

// A reel moves by lowering its y and jumps back up when it turns over. A rise in y therefore
// closes one number's run and records the next number it drew.
ReelRun spinAndWatch(std::int32_t scenario, int reel, int steps) {
    startStatReels(scenario);
    ReelRun run;
    int shown = 0;
    for (int i = 0; i < steps; ++i) {
        const std::int32_t lastY = statReels[reel].y;
        stepStatReels(scenario);
        const StatReelRecord& r = statReels[reel];
        // Frames in which this reel did not move are not counted as steps.
        if (r.y == lastY) {
            continue;
        }
        ++shown;
        if (r.y > lastY) { // turned over: the next number came in
            run.positions.push_back(shown);
            run.drawn.insert(r.next);
            shown = 0;
        }
    }
    return run;
}

TEST_F(Creation, ReelsTurnOverAtTheirPositionsWithNewNumbersInRange) {
    struct Case {
        const char* what;
        std::int32_t scenario;
        int reel;
        int firstPositions, laterPositions;
        std::int32_t low, high;
    };
    // City reels turn over every 14 steps. A Dungeon stat reel turns over after 14 steps the first
    // time and 16 afterwards, and the Dungeon money reel every 16. The ranges drawn are 10 to 22
    // and 49 to 99 in the City, and 10 to 23 and 50 to 80 in the Dungeon.
    const Case cases[] = {
        {"City stat", Scenario::city, 1, 14, 14, 10, 22},
        {"City money", Scenario::city, moneyReel, 14, 14, 49, 99},
        {"Dungeon stat", Scenario::dungeon, 1, 14, 16, 10, 23},
        {"Dungeon money", Scenario::dungeon, moneyReel, 16, 16, 50, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reseeded for each case, so a case's outcome does not depend on the cases run before it.
        std::srand(17);
        const ReelRun run = spinAndWatch(c.scenario, c.reel, 60000);
        ASSERT_GT(run.positions.size(), 20u);
        EXPECT_EQ(run.positions[0], c.firstPositions);
        for (std::size_t i = 1; i < run.positions.size(); ++i) {
            EXPECT_EQ(run.positions[i], c.laterPositions) << i;
        }
        // Every number of the range is drawn, and none outside it.
        EXPECT_EQ(*run.drawn.begin(), c.low);
        EXPECT_EQ(*run.drawn.rbegin(), c.high);
        // Lowest and highest in range plus a set size of high - low + 1 together prove that every
        // number in the range was drawn.
        EXPECT_EQ(run.drawn.size(), static_cast<std::size_t>(c.high - c.low + 1));
    }
}

TEST_F(Creation, TheStopShowsTheNextNumberOnlyOnceItIsWellInView) {
    struct Case {
        std::int32_t scenario;
        int reel;
        std::int32_t y;
        bool takesNext;
        std::int32_t restY;
    };
    // The cases show the cut-off y for taking the next number. A City stat reel takes it at y 87
    // but not at 88, a Dungeon stat reel at 89 but not at 90, and the City money reel at 361 but
    // not at 362. The Dungeon money reel takes it at both 336 and 321 and rests at 336, the City
    // money reel rests at 370, and every stat reel rests at 96.
    const Case cases[] = {
        {Scenario::city, 0, 87, true, 96},
        {Scenario::city, 0, 88, false, 96},
        {Scenario::city, 6, 83, true, 96},
        {Scenario::city, 2, 96, false, 96},
        {Scenario::dungeon, 0, 89, true, 96},
        {Scenario::dungeon, 0, 90, false, 96},
        {Scenario::dungeon, 3, 98, false, 96},
        {Scenario::city, moneyReel, 361, true, 370},
        {Scenario::city, moneyReel, 362, false, 370},
        {Scenario::dungeon, moneyReel, 336, true, 336},
        {Scenario::dungeon, moneyReel, 321, true, 336},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scenario) + " reel " + std::to_string(c.reel) + " at y " +
                     std::to_string(c.y));
        startStatReels(c.scenario);
        // The values 11 and 42 mark the current and next numbers, so the stored value shows which
        // one the stop chose.
        statReels[c.reel].value = 11;
        statReels[c.reel].next = 42;
        statReels[c.reel].y = c.y;
        stopStatReels(c.scenario);
        EXPECT_EQ(statReels[c.reel].value, c.takesNext ? 42 : 11);
        EXPECT_EQ(statReels[c.reel].y, c.restY);
    }
}

TEST_F(Creation, RolledStatisticsStayInTheirRanges) {
    // The roll without its frames: start, a seed-dependent spin, stop, store.
    for (int seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(seed);
        std::srand(static_cast<unsigned>(seed));
        const std::int32_t scenario = seed % 2 == 0 ? Scenario::dungeon : Scenario::city;
        const bool dungeon = scenario == Scenario::dungeon;
        resetPlayer();
        startStatReels(scenario);
        for (int frames = std::rand() % 600; frames >= 0; --frames) {
            stepStatReels(scenario);
        }
        stopStatReels(scenario);
        storeRolledStatistics(scenario);
        for (const std::int32_t stat :
             {player.stamina, player.charisma, player.strength, player.intelligence, player.wisdom,
              player.skill, player.hitPoints}) {
            EXPECT_GE(stat, dungeon ? 10 : 8);
            EXPECT_LE(stat, 23);
            if (!dungeon) {
                EXPECT_NE(stat, 9); // the City's table holds 8 but no 9
            }
        }
        // A new character always starts at full hit points.
        EXPECT_EQ(player.hitPoints, player.maxHitPoints);
        if (dungeon) {
            EXPECT_EQ(player.copperCoins, 250);
            // 47 is the Dungeon money reel's table value when it stops before any turn-over, and
            // 50 to 80 is its drawn range.
            EXPECT_TRUE(player.silverCoins == 47 ||
                        (player.silverCoins >= 50 && player.silverCoins <= 80))
                << player.silverCoins;
        } else {
            // Copper is the City money reel plus 200, as the whole-character test shows, so 247 to
            // 299 means a reel value of 47 to 99.
            EXPECT_GE(player.copperCoins, 247);
            EXPECT_LE(player.copperCoins, 299);
            EXPECT_EQ(player.silverCoins, 0);
        }
    }
}

// Digit d of the City set and of the Dungeon set in colours of their own.
Colour cityDigitColour(int d) {
    return Colour(static_cast<std::uint8_t>(20 + 20 * d), 200, 0);
}
Colour dungeonDigitColour(int d) {
    return Colour(0, static_cast<std::uint8_t>(20 + 20 * d), 200);
}

TEST_F(Creation, ReelsDrawTwoDigitsAndTheNextNumberBelow) {
    for (int d = 0; d < 10; ++d) {
        // Each digit picture is a single-colour 32 x 16 block, so a cell's colour names the digit
        // drawn in it.
        writePicture(pictureFile(GamePicture::cityDigit0 + d), 32, 16, cityDigitColour(d));
        writePicture(pictureFile(GamePicture::dungeonDigit0 + d), 32, 16, dungeonDigitColour(d));
    }
    loadDigitAndGateImages();
    bigDigitSprite.setTextureRect(PixelRect());

    for (const std::int32_t scenario : {Scenario::city, Scenario::dungeon}) {
        SCOPED_TRACE(scenario);
        player.scenario = scenario;
        startStatReels(scenario);
        // A value of 7 must be drawn as "07", and a next number of 5 as "05", on the row 16 pixels
        // below.
        statReels[0].value = 7; // a leading "0"
        statReels[0].next = 12;
        statReels[6].value = 23;
        statReels[6].next = 5;
        beginFrame();
        drawStatReels();
        const Image& shot = presentAndCapture();
        auto colour = scenario == Scenario::dungeon ? dungeonDigitColour : cityDigitColour;
        // A digit's colour when its 32 x 16 cell shows it from corner to
        // corner, else black.
        auto digitAt = [&](const StatReelRecord& reel, int dx, int dy) {
            const unsigned left = static_cast<unsigned>(creationArtLeft + reel.x + dx);
            const unsigned top = static_cast<unsigned>(creationArtTop + reel.y + dy);
            const Colour corner = shot.getPixel(left, top);
            return shot.getPixel(left + 31, top + 15) == corner ? corner : blackColour;
        };
        EXPECT_EQ(digitAt(statReels[0], 0, 0), colour(0));
        EXPECT_EQ(digitAt(statReels[0], 32, 0), colour(7));
        EXPECT_EQ(digitAt(statReels[0], 0, 16), colour(1));
        EXPECT_EQ(digitAt(statReels[0], 32, 16), colour(2));
        EXPECT_EQ(digitAt(statReels[6], 0, 0), colour(2));
        EXPECT_EQ(digitAt(statReels[6], 32, 0), colour(3));
        EXPECT_EQ(digitAt(statReels[6], 0, 16), colour(0));
        EXPECT_EQ(digitAt(statReels[6], 32, 16), colour(5));
        const StatReelRecord& money = statReels[moneyReel];
        // The money reel's drawn numbers are not set here, so only its tens digit on top and its
        // units digit below are checked against whatever it holds.
        EXPECT_EQ(digitAt(money, 0, 0), colour(money.value / 10));
        EXPECT_EQ(digitAt(money, 32, 16), colour(money.next % 10));
    }
}

// ------------------------------------------------- stopping and joining

TEST_F(Creation, CityStopsWhileItsStoppingSoundPlaysThenJoinsWhileTheLastOne) {
    writeSound(soundFile(SoundEffect::cityGate1), 0.5f);
    // Long enough that a frame on a busy machine still falls inside each.
    writeSound(soundFile(SoundEffect::cityGate3), 1.0f);
    writeSound(soundFile(SoundEffect::cityGate4), 1.0f);
    // Each empty step presents a frame of spinning with no input; SPACE stops the reels, and A is
    // left for the check at the end.
    scriptSteps({{}, {}, key("SPACE"), key("A")});
    rollCityCharacter();
    EXPECT_FALSE(soundsCutShort) << "a sound never ended";

    // Three frames of spinning, then the stopping frames while the stopping
    // sound plays, then the join screen while the last sound plays.
    ASSERT_GT(frames.size(), 4u);
    const std::size_t firstStop = 3;
    std::size_t i = firstStop;
    // Stopping frames are blank and never play the joining sound; the first frame that shows the
    // City's join text ends this part.
    for (; i < frames.size() && !showsJoin(frames[i], 7, "Quorvane, The City."); ++i) {
        EXPECT_TRUE(blank(frames[i])) << i;
        EXPECT_FALSE(frames[i].gate4Playing) << i;
    }
    const std::size_t firstJoin = i;
    ASSERT_GT(firstJoin, firstStop);
    ASSERT_LT(firstJoin, frames.size());
    // The stopping sound must already be playing in the first stopping frame, and the joining
    // sound in the first join frame.
    EXPECT_TRUE(frames[firstStop].gate3Playing);
    EXPECT_TRUE(frames[firstJoin].gate4Playing);
    for (; i < frames.size(); ++i) {
        EXPECT_TRUE(showsJoin(frames[i], 7, "Quorvane, The City.")) << i;
        EXPECT_FALSE(frames[i].gate3Playing) << i;
    }
    // The join screen lasts until the joining sound has ended.
    EXPECT_EQ(cityGate4Sound.getStatus(), SoundStatus::stopped);
    // Nothing after the stop read input: the next key still waits.
    EXPECT_FALSE(scriptFinished());
    EXPECT_EQ(readKeyName(), "A");
}

TEST_F(Creation, DungeonShowsOneFrameOfReelsThenSixJoinFrames) {
    scriptSteps({{}, key("SPACE"), key("B")});
    rollDungeonCharacter();
    // Two frames for the two scripted steps, a blank frame at index 2, then six join frames: nine
    // in all.
    ASSERT_EQ(frames.size(), 2u + 1u + 6u);
    EXPECT_TRUE(blank(frames[2]));
    for (std::size_t i = 3; i < frames.size(); ++i) {
        EXPECT_TRUE(showsJoin(frames[i], 6, "Quorvane, The Dungeon.")) << i;
    }
    EXPECT_FALSE(scriptFinished());
    EXPECT_EQ(readKeyName(), "B");
}

TEST_F(Creation, DungeonPausesAreBlockingWaitsOfWholeSeconds) {
    // SetUp shortens the waits, so this test turns shortening off for the real wait and back on
    // again. The 290 ms bound leaves 10 ms for clock granularity.
    setCreationWaitsShortened(false);
    FrameClock clock;
    blockCreationFor(300);
    EXPECT_GE(clock.elapsed() / std::chrono::milliseconds(1), 290);
    setCreationWaitsShortened(true);
    clock.restart();
    blockCreationFor(1000);
    // Shortened, a one-second wait returns in under a tenth of a second.
    EXPECT_LT(clock.elapsed() / std::chrono::milliseconds(1), 100);
}

// ------------------------------------------------- a whole new character

TEST_F(Creation, ANewCharacterIsNamedRolledAndJoinedInEitherScenario) {
    struct Case {
        std::int32_t scenario;
        Steps steps;
        std::string name;
        std::int32_t sex, mapNumber, x, y;
    };
    // The City case spins for three empty steps before SPACE stops the reels. It stores female (2)
    // and lands on map 0 at (35, 36). The Dungeon case stops on RETURN and lands on map 1 at (49,
    // 3).
    const Case cases[] = {
        {Scenario::city,
         {typed("Mira"), typed("\r"), key("F"), key("Y"), {}, {}, {}, key("SPACE")},
         "Mira",
         2,
         0,
         35,
         36},
        {Scenario::dungeon,
         {typed("Tor\r"), key("M"), key("Y"), {}, key("RETURN")},
         "Tor",
         1,
         1,
         49,
         3},
    };
    // The flag is restored after the loop; only EXPECT checks run inside the loop, so the restore
    // is always reached.
    const bool saved = characterCreationEnabled;
    characterCreationEnabled = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so frames.back() below belongs to this case's run.
        frames.clear();
        player.fixedEncounter = true;
        scriptSteps(c.steps);
        createNewCharacter(c.scenario);
        EXPECT_TRUE(scriptFinished());
        EXPECT_EQ(player.name, c.name);
        EXPECT_EQ(player.sex, c.sex);
        EXPECT_FALSE(player.fixedEncounter);
        EXPECT_EQ(player.scenario, c.scenario);
        EXPECT_EQ(player.mapNumber, c.mapNumber);
        EXPECT_EQ(player.x, c.x);
        EXPECT_EQ(player.y, c.y);
        EXPECT_EQ(player.screenMode, ScreenMode::maze);
        EXPECT_EQ(player.hitPoints, player.maxHitPoints);
        // The stored statistics are the reels' resting values: stamina from reel 0, skill from
        // reel 5 and hit points from reel 6.
        EXPECT_EQ(player.stamina, statReels[0].value);
        EXPECT_EQ(player.skill, statReels[5].value);
        EXPECT_EQ(player.hitPoints, statReels[6].value);
        if (c.scenario == Scenario::dungeon) {
            EXPECT_EQ(player.silverCoins, statReels[moneyReel].value);
            EXPECT_EQ(player.copperCoins, 250);
            EXPECT_TRUE(showsJoin(frames.back(), 6, "Quorvane, The Dungeon."));
        } else {
            EXPECT_EQ(player.copperCoins, statReels[moneyReel].value + 200);
            EXPECT_EQ(player.silverCoins, 0);
        }
    }
    characterCreationEnabled = saved;
}

} // namespace
