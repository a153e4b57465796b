// The exploration loop driven by scripted keys: the key table, the game
// minute, the death test and a place opening one frame after it is entered.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <unistd.h>
#include <vector>

#include "game/game_start.h"
#include "items/object_buffer.h"
#include "platform/platform_errors.h"
#include "shell/audio_streams.h"
#include "shell/picture_files.h"
#include "shell/sound_files.h"
#include "shell/window.h"
#include "support/maze_walk_fixture.h"
#include "world/automap.h"

using maze_walk::framesShowing;
using maze_walk::MazeWalkTest;
using maze_walk::shownFrames;

namespace {

// Quitting from the maze: the options screen, "Q", then "Y".
const std::vector<std::string> quitKeys = {"ESC", "Q", "Y"};

std::vector<std::string> thenQuit(std::vector<std::string> keys) {
    keys.insert(keys.end(), quitKeys.begin(), quitKeys.end());
    return keys;
}

class GameLoopTest : public MazeWalkTest {
  protected:
    void SetUp() override {
        MazeWalkTest::SetUp();
        // Short passes by default, so no game minute passes unless a test
        // asks for one.
        setFixedFrameTimeForTests(std::chrono::microseconds(1));
        minuteTimer = GameDuration::zero();
    }

    static void runWithKeys(const std::vector<std::string>& keys) {
        scriptKeys(keys);
        runGameLoop();
        EXPECT_TRUE(scriptFinished());
    }

    // Frames of the maze itself, not of the options or quit screens over it.
    static int mazeFramesShown() {
        int count = 0;
        for (const auto& frame : shownFrames()) {
            count += frame.screenMode == ScreenMode::maze &&
                     frame.text.find("Quit to main menu") == std::string::npos &&
                     frame.text.find("Are you sure you want to quit?") == std::string::npos;
        }
        return count;
    }
};

TEST_F(GameLoopTest, TheKeyTableActsOnThePlayer) {
    struct Case {
        const char* key;
        void (*prepare)();
        bool (*holds)();
    };
    const Case cases[] = {
        {"left", [] {}, [] { return player.facing == Facing::west; }},
        {"J", [] {}, [] { return player.facing == Facing::west; }},
        {"right", [] {}, [] { return player.facing == Facing::east; }},
        {"L", [] {}, [] { return player.facing == Facing::east; }},
        {"up", [] {}, [] { return player.cellOffset > 1.05f; }},
        {"I", [] {}, [] { return player.cellOffset > 1.05f; }},
        {"down", [] {}, [] { return player.cellOffset < 0.95f; }},
        {"K", [] {}, [] { return player.cellOffset < 0.95f; }},
        {",", [] { player.infoPage = 1; }, [] { return player.infoPage == 8; }},
        {",", [] { player.infoPage = 5; }, [] { return player.infoPage == 4; }},
        {".", [] { player.infoPage = 8; }, [] { return player.infoPage == 1; }},
        {".", [] { player.infoPage = 2; }, [] { return player.infoPage == 3; }},
        {"F1", [] { player.infoPage = 4; }, [] { return player.infoPage == 1; }},
        {"F5", [] {}, [] { return player.infoPage == 5; }},
        {"F8", [] {}, [] { return player.infoPage == 8; }},
        {"F12", [] {}, [] { return player.debugPanelShown; }},
        {"F", [] {}, [] { return player.fKeyToggle; }},
        {"A", [] {}, [] { return player.miniMapShown; }},
        {"A", [] { player.miniMapShown = true; }, [] { return !player.miniMapShown; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        resetPlayer();
        player.scenario = Scenario::city;
        placePlayer(2, 2, Facing::north, 1.0f);
        c.prepare();
        runWithKeys(thenQuit({c.key}));
        EXPECT_TRUE(c.holds());
    }
}

TEST_F(GameLoopTest, KeysWithoutAnActionChangeNothing) {
    for (const char* key : {"W", "", "Z", "0", "F10", "SPACE", "RETURN"}) {
        SCOPED_TRACE(key);
        resetPlayer();
        player.scenario = Scenario::city;
        placePlayer(2, 2, Facing::north, 1.0f);
        shownFrames().clear();
        runWithKeys(thenQuit({key}));
        EXPECT_EQ(player.facing, Facing::north);
        EXPECT_FLOAT_EQ(player.cellOffset, 1.0f);
        EXPECT_EQ(player.infoPage, 1);
        EXPECT_FALSE(player.debugPanelShown);
        EXPECT_FALSE(player.miniMapShown);
        EXPECT_EQ(mazeFramesShown(), 2);
    }
}

TEST_F(GameLoopTest, EscapeAndClosingTheWindowOpenTheOptionsScreen) {
    // ESC returns to the maze; the window's close button asks as ESC does.
    runWithKeys({"ESC", "ESC", "QUIT", "Q", "N", "Q", "Y"});
    EXPECT_EQ(framesShowing("Quit to main menu"), 3);
    EXPECT_EQ(framesShowing("Are you sure you want to quit?"), 2);
    EXPECT_EQ(mazeFramesShown(), 2);
    EXPECT_FALSE(gameRunning);
    EXPECT_TRUE(quitToMenu);
    EXPECT_EQ(player.screenMode, ScreenMode::maze);
    EXPECT_EQ(framesShowing("You're DEAD."), 0);

    // "S" opens the slot menu and the options screen closes after it, even
    // when no slot is chosen; other keys keep the options screen up.
    shownFrames().clear();
    runWithKeys({"ESC", "S", "ESC", "ESC", "X", "Q", "Y"});
    EXPECT_EQ(framesShowing("Save a character"), 1);
    EXPECT_EQ(framesShowing("Quit to main menu"), 3);
}

TEST_F(GameLoopTest, ThePauseScreenHoldsUntilSpace) {
    runWithKeys(thenQuit({"P", "A", "J", "SPACE"}));
    EXPECT_EQ(framesShowing("(Paused)"), 3);
    EXPECT_EQ(framesShowing("(Press SPACE to continue)"), 3);
    EXPECT_FALSE(player.miniMapShown);
    EXPECT_EQ(player.facing, Facing::north);
}

TEST_F(GameLoopTest, TheAutomapScreenClosesOnItsKeys) {
    for (const char* key : {"SPACE", "RETURN", "M", "ESC"}) {
        SCOPED_TRACE(key);
        shownFrames().clear();
        runWithKeys(thenQuit({"M", "X", "QUIT", key}));
        const auto fullScreenFrames =
            std::count_if(shownFrames().begin(), shownFrames().end(), [](const auto& frame) {
                return frame.screenMode == ScreenMode::fullScreen;
            });
        EXPECT_EQ(fullScreenFrames, 3);
        EXPECT_EQ(player.screenMode, ScreenMode::maze);
    }
}

TEST_F(GameLoopTest, AGameMinuteIsCountedEveryTwoPointFourSecondsOfFrames) {
    struct Case {
        std::int64_t passMicroseconds;
        int passes;
        int minutes;
        std::int64_t leftOver;
    };
    const Case cases[] = {
        {1000000, 2, 0, 2000000}, // 2 s: not yet
        {800000, 3, 1, 0},        // exactly 2.4 s counts
        {1000000, 3, 1, 0},       // 3 s: the excess is dropped, not kept
        {1000000, 5, 1, 2000000}, // the sum starts again from zero
        {60000000, 2, 2, 0},      // a minute-long visit counts once per pass
        {2399999, 1, 0, 2399999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.passes << " passes of " << c.passMicroseconds);
        resetPlayer();
        player.scenario = Scenario::city;
        player.stealth = INT32_MAX; // no monster comes to take the keys
        placePlayer(2, 2, Facing::north, 1.0f);
        minuteTimer = GameDuration::zero();
        setFixedFrameTimeForTests(std::chrono::microseconds(c.passMicroseconds));
        // The last pass reads ESC and quits from the options screen.
        runWithKeys(thenQuit(std::vector<std::string>(c.passes - 1, "")));
        EXPECT_EQ(player.minute, c.minutes);
        EXPECT_EQ(minuteTimer.count(), c.leftOver);
        EXPECT_EQ(frameTime.count(), c.passMicroseconds);
    }
}

TEST_F(GameLoopTest, TheMeasuredFrameTimeIsThePreviousPassIncludingItsScreens) {
    setFixedFrameTimeForTests(GameDuration::zero());
    // Every frame takes 5 ms; the second pass opens the pause screen for
    // ten of them.
    setFramePresentedHook([] { sleepFor(5); });
    frameClock.restart();
    minuteTimer = GameDuration::zero();
    std::vector<std::string> keys = {"", "P"};
    keys.insert(keys.end(), 9, "");
    keys.push_back("SPACE");
    runWithKeys(thenQuit(keys));
    // The third pass's frame time holds the second pass and its pause.
    EXPECT_GE(frameTime, std::chrono::milliseconds(50)) << frameTime.count() << " us";
    EXPECT_LT(frameTime, std::chrono::milliseconds(2400)) << frameTime.count() << " us";
    EXPECT_GE(minuteTimer, frameTime + std::chrono::milliseconds(5))
        << minuteTimer.count() << " us after a frame time of " << frameTime.count() << " us";
    EXPECT_EQ(player.minute, 0);
}

TEST_F(GameLoopTest, ZeroHitPointsStillLive) {
    player.hitPoints = 0;
    runWithKeys(thenQuit({"J"}));
    EXPECT_TRUE(player.alive);
    EXPECT_EQ(framesShowing("You're DEAD."), 0);
    EXPECT_EQ(mazeFramesShown(), 2);
}

TEST_F(GameLoopTest, BelowZeroTheFrameEndsWithItsKeyThenTheDeathScreen) {
    player.hitPoints = -1;
    player.miniMapShown = true;
    player.fixedEncounter = true;
    runWithKeys({"J", "X", "F1", "SPACE"});
    EXPECT_FALSE(player.alive);
    EXPECT_EQ(player.facing, Facing::west) << "the dying frame's key still acts";
    EXPECT_EQ(mazeFramesShown(), 1);
    EXPECT_EQ(framesShowing("You're DEAD."), 3);
    EXPECT_EQ(framesShowing("(Press SPACE to continue)"), 3);
    EXPECT_FALSE(player.miniMapShown);
    EXPECT_FALSE(player.fixedEncounter);
    EXPECT_EQ(player.screenMode, ScreenMode::death);
    EXPECT_FALSE(gameRunning);
    EXPECT_FALSE(quitToMenu);
}

TEST_F(GameLoopTest, AQuitInTheDyingFrameSkipsTheDeathScreen) {
    player.hitPoints = -3;
    runWithKeys(quitKeys);
    EXPECT_EQ(framesShowing("You're DEAD."), 0);
    EXPECT_TRUE(quitToMenu);
}

TEST_F(GameLoopTest, ACharacterSavedDeadGoesStraightToTheDeathScreen) {
    player.alive = false;
    runWithKeys({"SPACE"});
    ASSERT_EQ(shownFrames().size(), 1u);
    EXPECT_EQ(mazeFramesShown(), 0);
    EXPECT_EQ(framesShowing("You're DEAD."), 1);
}

TEST_F(GameLoopTest, ThePlayersCellIsMarkedSeenAndReadEveryPass) {
    clearAutomap();
    mapCells[cellIndex(2, 2)].placeId = 7;
    mapCells[cellIndex(2, 2)].northWall = 13;
    runWithKeys(quitKeys);
    EXPECT_EQ(automapSeen[cellIndex(2, 2)], 1);
    EXPECT_EQ(std::count(std::begin(automapSeen), std::end(automapSeen), 1), 1);
    EXPECT_EQ(player.placeId, 7);
    EXPECT_EQ(player.frontWall, 13);

    // Off the map (a bad position from a file) nothing outside is read or
    // written, and the cell reads as open.
    clearAutomap();
    player.x = 70;
    player.y = -3;
    runWithKeys(quitKeys);
    EXPECT_EQ(std::count(std::begin(automapSeen), std::end(automapSeen), 1), 0);
    EXPECT_EQ(player.locationCode, 0);
}

// The hammer's state on each presented frame, with a second of sound in its
// buffer so that it really plays.
std::vector<SoundStatus>& hammerOnFrames() {
    static std::vector<SoundStatus> states;
    return states;
}

class HammerTest : public GameLoopTest {
  protected:
    void SetUp() override {
        GameLoopTest::SetUp();
        const std::vector<std::int16_t> samples(44100, 1000);
        smithyHammerBuffer.loadFromSamples(samples.data(), samples.size(), 1, 44100);
        smithyHammerSound.setBuffer(smithyHammerBuffer);
        smithyHammerSound.setLoop(true);
        smithyHammerSound.stop();
        mapCells[cellIndex(2, 2)].locationCode = smithyHammerCode;
        hammerOnFrames().clear();
        setFramePresentedHook([] { hammerOnFrames().push_back(smithyHammerSound.getStatus()); });
    }
};

constexpr auto hammerStopped = SoundStatus::stopped;
constexpr auto hammerPlaying = SoundStatus::playing;

TEST_F(HammerTest, TheHammerStartsOnceOnItsCellAndStopsOffIt) {
    placePlayer(2, 2, Facing::north, 1.95f);
    // Frames: the first pass, then two on the cell (the second walks off),
    // then the pass that finds the player off it, then the options screen.
    runWithKeys(thenQuit({"", "I", ""}));
    const std::vector<SoundStatus> expected = {hammerStopped, hammerPlaying, hammerPlaying,
                                               hammerStopped, hammerStopped, hammerStopped};
    EXPECT_EQ(hammerOnFrames(), expected);
}

TEST_F(HammerTest, QuittingOrDyingOnTheCellSilencesTheHammer) {
    runWithKeys(thenQuit({""}));
    EXPECT_EQ(hammerOnFrames()[1], hammerPlaying);
    EXPECT_EQ(smithyHammerSound.getStatus(), hammerStopped);

    // A blow falls after the second frame; the third pass finds it.
    hammerOnFrames().clear();
    setFramePresentedHook([] {
        hammerOnFrames().push_back(smithyHammerSound.getStatus());
        if (hammerOnFrames().size() == 2) {
            player.hitPoints = -1;
        }
    });
    runWithKeys({"", "", "", "SPACE"});
    const std::vector<SoundStatus> expected = {hammerStopped, hammerPlaying, hammerPlaying,
                                               hammerStopped};
    EXPECT_EQ(hammerOnFrames(), expected) << "stopped before the death screen";
    EXPECT_FALSE(player.alive);
}

// A bank in (2, 1), north of the player, who stands at its doorstep.
class PlaceEntryTest : public GameLoopTest {
  protected:
    void SetUp() override {
        GameLoopTest::SetUp();
        mapCells[cellIndex(2, 1)].locationCode = 80;
        placePlayer(2, 2, Facing::north, 1.95f);
        player.previousX = 4;
        player.previousY = 4;
    }
};

TEST_F(PlaceEntryTest, APlaceOpensOneShownFrameAfterThePlayerEntersIt) {
    runWithKeys(thenQuit({"I", "", ""}));
    const auto& frames = shownFrames();
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(frames[0].y, 2);
    EXPECT_EQ(frames[1].y, 1) << "one maze frame inside the place's cell";
    EXPECT_EQ(frames[2].y, 2) << "then the place runs and the player steps back out";
    EXPECT_EQ(frames[2].x, 2);
    EXPECT_NEAR(frames[2].cellOffset, 1.6f, 1e-6);
    EXPECT_EQ(frames[2].facing, Facing::north);
    EXPECT_EQ(frames[2].screenMode, ScreenMode::maze);
}

TEST_F(PlaceEntryTest, LeavingAPlaceReturnsToTheCellItWasEnteredFromAfterATurn) {
    // Turning on the place's cell must not send the player along the other
    // axis to a stale coordinate.
    runWithKeys(thenQuit({"I", "J", ""}));
    const auto& frames = shownFrames();
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(frames[2].x, 2);
    EXPECT_EQ(frames[2].y, 2);
    EXPECT_EQ(frames[2].facing, Facing::west);
}

TEST_F(PlaceEntryTest, APlaceLeftBeforeItOpensDoesNotOpen) {
    // Back out of the cell in the frame after entering it: the place found
    // by that frame's lookup must not pull the player anywhere.
    runWithKeys(thenQuit({"I", "K", ""}));
    const auto& frames = shownFrames();
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(frames[1].y, 1);
    EXPECT_EQ(frames[2].y, 2);
    EXPECT_FLOAT_EQ(frames[2].cellOffset, 1.9f);
}

TEST_F(PlaceEntryTest, CityPlacesOpenNothingElsewhere) {
    for (std::int32_t scenario : {Scenario::dungeon, Scenario::arena}) {
        SCOPED_TRACE(scenario);
        placePlayer(2, 2, Facing::north, 1.95f);
        player.scenario = scenario;
        shownFrames().clear();
        runWithKeys(thenQuit({"I", "", ""}));
        EXPECT_EQ(shownFrames()[2].y, 1);
        EXPECT_EQ(player.y, 1);
    }
}

TEST_F(PlaceEntryTest, TheWildernessEntranceTurnsThePlayerBack) {
    mapCells[cellIndex(2, 1)].locationCode = 300;
    runWithKeys(thenQuit({"I", "", "Y"}));
    EXPECT_EQ(framesShowing("the Wilderness"), 1);
    EXPECT_EQ(player.y, 2);
    EXPECT_EQ(player.screenMode, ScreenMode::maze);
}

TEST_F(GameLoopTest, MissingExplorationFilesGiveOneErrorLineEach) {
    const auto previous = std::filesystem::current_path();
    const auto scratch =
        std::filesystem::temp_directory_path() / ("qvz_no_data_" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    std::filesystem::current_path(scratch);
    std::ostringstream errors;
    std::streambuf* saved = platformErrors().rdbuf(errors.rdbuf());
    loadExplorationAssets();
    platformErrors().rdbuf(saved);
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(scratch);

    const std::string text = errors.str();
    for (const std::string& file :
         {soundFile(SoundEffect::cityDoor), soundFile(SoundEffect::citySecretDoor),
          soundFile(SoundEffect::dungeonDoor), soundFile(SoundEffect::dungeonSecretDoor),
          soundFile(SoundEffect::smithyHammer), pictureFile(GamePicture::mapTiles)}) {
        const std::string quoted = "\"" + file + "\"";
        const auto first = text.find(quoted);
        EXPECT_NE(first, std::string::npos) << file;
        EXPECT_EQ(text.find(quoted, first + 1), std::string::npos) << file;
    }
    EXPECT_TRUE(smithyHammerSound.getLoop());
}

TEST_F(GameLoopTest, StartingAGameLoadsBehindTheLoadingScreenAndRunsTheLoop) {
    // Whatever of the data tree exists: missing files only cost their lines.
    resetPlayer();
    player.scenario = Scenario::city;
    player.x = 35;
    player.y = 36;
    player.screenMode = ScreenMode::fullScreen;
    std::ostringstream errors;
    std::streambuf* saved = platformErrors().rdbuf(errors.rdbuf());
    scriptKeys(quitKeys);
    startGame();
    platformErrors().rdbuf(saved);
    EXPECT_TRUE(scriptFinished());
    ASSERT_GE(shownFrames().size(), 2u);
    EXPECT_NE(shownFrames()[0].text.find("Loading..."), std::string::npos);
    EXPECT_EQ(shownFrames()[1].screenMode, ScreenMode::maze);
    EXPECT_EQ(player.mapWidth, 64);
    EXPECT_TRUE(quitToMenu);
}

// The resting maze: a pass that would draw the picture shown again keeps it,
// while the frame hook still sees every pass.
class RestingMazeTest : public GameLoopTest {
  protected:
    void SetUp() override {
        GameLoopTest::SetUp();
        hookCalls() = 0;
        setFramePresentedHook(countAndRecord);
    }

    static int& hookCalls() {
        static int calls = 0;
        return calls;
    }

    static void countAndRecord() {
        ++hookCalls();
        maze_walk::recordFrame();
    }

    // Maze pictures really drawn in a run: every other screen draws each
    // frame it shows.
    static int mazeFramesDrawn(const std::vector<std::string>& keys) {
        const std::uint64_t before = framesDisplayed();
        runWithKeys(thenQuit(keys));
        const int otherFrames = static_cast<int>(shownFrames().size()) - mazeFramesShown();
        return static_cast<int>(framesDisplayed() - before) - otherFrames;
    }
};

TEST_F(RestingMazeTest, TheMazeIsDrawnAgainOnlyWhenWhatItShowsChanges) {
    const std::vector<std::string> still(20, "");
    const std::vector<std::string> shortStill(8, "");
    std::vector<std::string> keyInTheMiddle(20, "");
    keyInTheMiddle[5] = "W"; // no action, but a key
    std::vector<std::string> turnInTheMiddle(20, "");
    turnInTheMiddle[5] = "J";
    struct Case {
        const char* what;
        const std::vector<std::string>& keys;
        std::int64_t passMicroseconds;
        void (*prepare)();
        void (*hook)();
        int drawn;
    };
    const Case cases[] = {
        {"standing still", still, 1, [] {}, countAndRecord, 1},
        // A key draws only what it changes.
        {"a key that does nothing", keyInTheMiddle, 1, [] {}, countAndRecord, 1},
        {"a turn, with the compass", turnInTheMiddle, 1, [] { player.compasses = 1; },
         countAndRecord, 2},
        // The first pass ends the game minute; the second shows its clock,
        // where the debug panel shows one.
        {"a game minute, with nothing that shows the clock", still, 1,
         [] { minuteTimer = std::chrono::microseconds(gameMinuteMicroseconds - 1); },
         countAndRecord, 1},
        {"a game minute, with the debug panel", still, 1,
         [] {
             minuteTimer = std::chrono::microseconds(gameMinuteMicroseconds - 1);
             player.debugPanelShown = true;
         },
         countAndRecord, 2},
        // Nine passes of 0.25 s, short of a game minute: no redraw by time.
        {"two seconds of game time", shortStill, 250000, [] {}, countAndRecord, 1},
        // Something no key did (a timer, say) changes what the header shows.
        {"a change in the player record", still, 1, [] {},
         [] {
             countAndRecord();
             if (hookCalls() == 8) {
                 player.torches += 1;
             }
         },
         2},
        // Focus regained, say, after another window covered the game's.
        {"the window's picture lost", still, 1, [] {},
         [] {
             countAndRecord();
             if (hookCalls() == 8) {
                 noteWindowPictureMayBeLost();
             }
         },
         2},
        // An object left here: the message line tells of it.
        {"an object on the player's cell", still, 1, [] {},
         [] {
             countAndRecord();
             if (hookCalls() == 8) {
                 objectBuffer[0] = {1, 0, ObjectLocation::onFloor, 2, 2, 0, 1};
                 player.objectCount = 1;
             }
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetPlayer();
        player.scenario = Scenario::city;
        placePlayer(2, 2, Facing::north, 1.0f);
        shownFrames().clear();
        hookCalls() = 0;
        minuteTimer = GameDuration::zero();
        setFixedFrameTimeForTests(std::chrono::microseconds(c.passMicroseconds));
        setFramePresentedHook(c.hook);
        c.prepare();
        EXPECT_EQ(mazeFramesDrawn(c.keys), c.drawn);
        EXPECT_EQ(mazeFramesShown(), static_cast<int>(c.keys.size()) + 1)
            << "the hook sees every pass";
    }
}

TEST_F(RestingMazeTest, AKeptFrameStillHoldsTheMazeTextAndAnotherScreenRedrawsIt) {
    // Every pass standing still sees the maze picture's own text.
    runWithKeys(thenQuit(std::vector<std::string>(6, "")));
    ASSERT_GE(shownFrames().size(), 7u);
    ASSERT_NE(shownFrames()[0].text.find("Torches"), std::string::npos);
    for (int i = 1; i < 7; ++i) {
        EXPECT_EQ(shownFrames()[i].text, shownFrames()[0].text) << "pass " << i;
    }

    // A screen drawn over the maze without a key (here the loading screen,
    // from the hook of the third pass) makes the next pass draw the maze.
    shownFrames().clear();
    hookCalls() = 0;
    setFramePresentedHook([] {
        static bool inside = false;
        countAndRecord();
        if (hookCalls() == 3 && !inside) {
            inside = true;
            showLoadingScreen();
            inside = false;
        }
    });
    const std::uint64_t before = framesDisplayed();
    runWithKeys(thenQuit(std::vector<std::string>(6, "")));
    // Maze, loading screen, maze again; then the options and quit screens.
    EXPECT_EQ(framesDisplayed() - before, 5u);
    ASSERT_GE(shownFrames().size(), 5u);
    EXPECT_NE(shownFrames()[3].text.find("Loading..."), std::string::npos);
    EXPECT_NE(shownFrames()[4].text.find("Torches"), std::string::npos);
}

TEST_F(RestingMazeTest, KeptFramesHoldSixtyASecondWithoutSpinning) {
    setFrameLimitEnabled(true);
    // Game time barely moves, so no second passes and every pass after the
    // first keeps its frame, however slow the machine.
    setFixedFrameTimeForTests(std::chrono::microseconds(1));
    constexpr int first = 5;
    constexpr int gaps = 30;
    // When each pass from the first measured on reached its hook, with the
    // processor time and the frames drawn over the span.
    struct Span {
        FrameClock wall;
        std::vector<GameDuration> hookTimes;
        std::clock_t cpu = 0;
        double cpuSeconds = 0.0;
        std::uint64_t drawnBefore = 0;
        std::uint64_t drawnAfter = 0;
    };
    static Span span;
    span = Span();
    span.hookTimes.reserve(gaps + 1);
    setFramePresentedHook([] {
        ++hookCalls();
        if (hookCalls() == first) {
            span.wall.restart();
            span.cpu = std::clock();
            span.drawnBefore = framesDisplayed();
        }
        if (hookCalls() >= first && hookCalls() <= first + gaps) {
            span.hookTimes.push_back(span.wall.elapsed());
        }
        if (hookCalls() == first + gaps) {
            span.cpuSeconds = static_cast<double>(std::clock() - span.cpu) / CLOCKS_PER_SEC;
            span.drawnAfter = framesDisplayed();
        }
    });
    runWithKeys(thenQuit(std::vector<std::string>(first + gaps + 5, "")));
    ASSERT_EQ(span.hookTimes.size(), static_cast<std::size_t>(gaps + 1));
    EXPECT_EQ(span.drawnAfter, span.drawnBefore) << "every pass measured keeps its frame";

    // A frame ends no sooner than a sixtieth of a second after the last one
    // ended, and the first pass measured may have reached its hook late in
    // its frame: the span is at least one frame short of all of them. At 70
    // frames a second it would be shorter.
    const double spanSeconds = asSeconds(span.hookTimes.back());
    EXPECT_GE(spanSeconds, (gaps - 1) / 60.0);
    // A sleep runs long on a busy machine, most of them by a little: the
    // shortest gap is the one that slept truest, near a sixtieth. At 50 frames
    // a second no gap comes under a fiftieth but for the pass's own work.
    std::vector<double> lengths;
    for (int i = 0; i < gaps; ++i) {
        lengths.push_back(asSeconds(span.hookTimes[i + 1] - span.hookTimes[i]));
    }
    EXPECT_LT(*std::min_element(lengths.begin(), lengths.end()), 1.0 / 54.0)
        << "the shortest gap between kept frames";
    EXPECT_LT(span.cpuSeconds, 0.5 * spanSeconds) << "kept frames sleep out their time";
}

} // namespace
