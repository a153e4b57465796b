// Before every screen test the window side goes back to the game's start:
// every test hook, the scripted keys, the captured frames, the screen record,
// the frame record (a test may draw outside any frame), the songs, the
// encounter sound and the menus' own state. The rules' side is reset by
// rules/fresh_state.cpp; the two touch different globals, so either may run
// first.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "game/game_loop.h"
#include "game/main_menu.h"
#include "game/test_hooks.h"
#include "platform/frame_recording.h"
#include "shell/audio.h"
#include "shell/audio_streams.h"
#include "shell/list_menu.h"
#include "shell/screen_record.h"
#include "shell/song_lyrics.h"
#include "support/frame_capture.h"
#include "support/scripted_events.h"
#include "world/maze_pictures.h"

namespace {

void resetLyricState() {
    std::fill(std::begin(lyricScript), std::end(lyricScript), LyricLineRecord{});
    lyricLineCount = 0;
    lyricNextIndex = 0;
    lyricDelayLeft = 0;
    lyricBaseLine.clear();
    lyricBaseColumn = 0;
    lyricHighlightLine.clear();
    lyricHighlightColumn = 0;
    lyricMode = LyricMode::none;
    lyricBaseColour = 0;
    songFrameCount = 0;
}

void resetScreenState() {
    resetTestHooks();
    resetScriptedWindowEvents();
    capturedFrames().clear();
    clearScreenRecord();
    dropRecordedFrame();
    noteDrawingInputsChange();
    stopLocationMusic();
    stopPlaceMusic();
    // A sound a test left playing would hold the next test's random
    // encounters back.
    encounterSound.stop();
    resetLyricState();
    std::fill(std::begin(listMenuRows), std::end(listMenuRows), ListMenuRecord{});
    mainMenuRunning = true;
    characterCreationEnabled = false;
    gameRunning = false;
    quitToMenu = false;
    frameTime = GameDuration::zero();
    minuteTimer = GameDuration::zero();
    mazeDataFolder = "data/";
}

class FreshScreenState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { resetScreenState(); }
};

const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshScreenState);
    return true;
}();

} // namespace
