/*
 * Drives the main menu and its sub-pages through scripted keys, checking the upper text rows
 * captured at each presented frame and the text entries recorded while drawing. SetUp puts the
 * test window in style 0, sets the plain font, loads the font sheet and marks the menu running, so
 * runMainMenu keeps reading scripted keys until one leaves it. Each key yields one captured frame,
 * drawn before that key is handled.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/main_menu.h"
#include "shell/fixed_screens.h"
#include "shell/screen_record.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "support/frame_capture.h"
#include "support/scripted_events.h"
#include "support/test_window.h"
#include "world/player_record.h"
#include "world/save_slot_list.h"

namespace {

// The captured frames, held by reference so each test reads what the hook installed in SetUp fills
// in.
std::vector<CapturedFrame>& frames = capturedFrames();

class MainMenu : public testing::Test {
  protected:
    void SetUp() override {
        useTestWindow(0);
        // The font flag is set ahead of loading the sheet, and the font test expects it back at 1
        // after two toggles.
        player.plainFont = 1;
        loadFontSheet();
        // runMainMenu keeps reading keys while this is true; the 0 key clears it, as the first
        // test checks.
        mainMenuRunning = true;
        setFramePresentedHook(captureUpperRows);
    }
};

} // namespace

TEST_F(MainMenu, ShowsItsLinesAndEndsOnZero) {
    // Only the final 0 leaves the menu; the eight keys before it open nothing, so all nine frames
    // show the same menu rows 13 to 22.
    scriptKeys({"ESC", "5", "6", "8", "9", "A", "Q", "", "0"});
    runMainMenu();
    EXPECT_TRUE(scriptFinished());
    EXPECT_FALSE(mainMenuRunning);
    ASSERT_EQ(frames.size(), 9u); // one frame per key, nothing else opened
    for (const auto& rows : frames) {
        EXPECT_EQ(trimmed(rows[13]), "    (1) Create a new City character");
        EXPECT_EQ(trimmed(rows[14]), "    (2) Create a new Dungeon character");
        EXPECT_EQ(trimmed(rows[15]), "    (3) Resume an existing character");
        EXPECT_EQ(trimmed(rows[16]), "    (4) Acknowledgements");
        EXPECT_EQ(trimmed(rows[20]), "    (7) Modify font:  Plain 8bit");
        EXPECT_EQ(trimmed(rows[22]), "    (0) Leave the game");
    }
}

// The logo is centred on the window whatever the style; the menu's rows
// follow the text layout (in the full view, from the window's top).
TEST_F(MainMenu, TheLogoIsCentredOnTheWindowInEveryStyle) {
    // For example, a 640 by 420 logo on the 1024 by 768 window lands at (192, 174) in each of the
    // three styles.
    for (const std::int32_t style : {0, 1, 2}) {
        SCOPED_TRACE(style);
        useTestWindow(style);
        loadLogo();
        EXPECT_EQ(logoSprite.getPosition().x, (1024 - 640) / 2);
        EXPECT_EQ(logoSprite.getPosition().y, (768 - 420) / 2);
    }
}

TEST_F(MainMenu, SevenTogglesTheFontStyle) {
    // Frame i is drawn before key i is handled. Frame 0 shows Plain 8bit. The first 7 makes frames
    // 1 and 2 show Smooth, since the empty key changes nothing. The second 7 brings back Plain
    // 8bit before QUIT.
    scriptKeys({"7", "", "7", "QUIT"});
    runMainMenu();
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0][20].substr(22, 10), "Plain 8bit");
    EXPECT_EQ(trimmed(frames[1][20].substr(22)), "Smooth");
    EXPECT_EQ(trimmed(frames[2][20].substr(22)), "Smooth");
    EXPECT_EQ(frames[3][20].substr(22, 10), "Plain 8bit");
    EXPECT_EQ(player.plainFont, 1);
}

TEST_F(MainMenu, AcknowledgementsTurnOnAnyKeyIncludingClose) {
    // The empty key leaves the first page up. QUIT turns to the second page instead of closing the
    // game. X returns to the menu, and 0 ends it.
    scriptKeys({"4", "", "QUIT", "X", "0"});
    runMainMenu();
    EXPECT_TRUE(scriptFinished());
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(trimmed(frames[1][0]), "            Acknowledgements");
    EXPECT_EQ(trimmed(frames[2][0]), "            Acknowledgements");
    EXPECT_NE(frames[3][7], frames[1][7]); // the second page has its own lines
    EXPECT_EQ(trimmed(frames[3][0]), "            Acknowledgements");
    EXPECT_EQ(trimmed(frames[4][16]), "    (4) Acknowledgements");
}

TEST_F(MainMenu, LoadMenuIgnoresCloseAndSlotKeysDoNotActOnTheMenu) {
    // Slot 4 has no save (the tests' working folder has no saves, whatever
    // the player's hold): back on the main menu, the 4 shows no credits.
    ASSERT_FALSE(std::filesystem::exists(saveFilePath(4)));
    testing::internal::CaptureStderr();
    // In the load list, QUIT and A do nothing. The 4 picks the empty slot, prints the stderr line
    // and returns to the menu without acting on 4 there. The 3 then reopens the list, and ESC
    // cancels it.
    scriptKeys({"3", "QUIT", "A", "4", "3", "ESC", "0"});
    runMainMenu();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(scriptFinished());
    EXPECT_EQ(err, "No save game in this slot\n");
    ASSERT_EQ(frames.size(), 7u);
    EXPECT_EQ(trimmed(frames[1][0]), "           Load a character");
    EXPECT_EQ(trimmed(frames[1][23]), "       Select 0-9 or ESC to cancel");
    EXPECT_EQ(frames[1][3].substr(0, 3), "(0)");
    EXPECT_EQ(frames[1][21].substr(0, 3), "(9)");
    EXPECT_EQ(trimmed(frames[2][0]), "           Load a character");
    EXPECT_EQ(trimmed(frames[4][16]), "    (4) Acknowledgements");
    EXPECT_EQ(trimmed(frames[5][0]), "           Load a character");
    EXPECT_EQ(trimmed(frames[6][16]), "    (4) Acknowledgements");
}

// The page sets no colour before its lines, and ends on the normal colour:
// its first frame draws them in the colour in force, the next in the normal.
TEST_F(MainMenu, TheOptionsPageTakesTheColourInForceOnItsFirstFrameOnly) {
    const Colour inForce(208, 178, 2);
    const Colour normal(215, 215, 215);
    const Colour highlight(40, 96, 244);
    // Returns the colour of the first recorded entry with exactly this text, or fails the test and
    // gives black.
    const auto colourOf = [](const std::string& text) {
        for (const ScreenTextEntry& entry : screenRecord()) {
            if (entry.text == text) {
                return entry.colour;
            }
        }
        ADD_FAILURE() << "not drawn: " << text;
        return Colour(0, 0, 0);
    };
    // Sets a colour in force that differs from the normal one the page ends on, so the two passes
    // can be told apart.
    setTextColour(208, 178, 2, 255);
    // The second pass starts on whatever colour the first pass left, which is the normal one.
    for (const Colour& lines : {inForce, normal}) {
        SCOPED_TRACE(lines == inForce ? "first frame" : "second frame");
        beginFrame();
        drawOptionsScreen();
        for (const char* text : {"Options", "( ) Save current character", "( ) Quit to main menu",
                                 "Keys", "ESC   Display this screen"}) {
            EXPECT_EQ(colourOf(text), lines) << text;
        }
        for (const char* text : {" S", " Q", "   ESC"}) {
            EXPECT_EQ(colourOf(text), highlight) << text;
        }
        // Unlike the lines above, this one is normal on both frames, so the page sets the normal
        // colour before drawing it.
        EXPECT_EQ(colourOf("Or ESC to cancel"), normal);
        presentFrame();
    }
}

TEST_F(MainMenu, OptionsAndQuitPagesPlaceTheirKeys) {
    beginFrame();
    drawOptionsScreen();
    EXPECT_EQ(trimmed(screenRowText(TextArea::upper, 2)), "       (S) Save current character");
    EXPECT_EQ(trimmed(screenRowText(TextArea::upper, 4)), "       (Q) Quit to main menu");
    EXPECT_EQ(trimmed(screenRowText(TextArea::upper, 7)), "            Or ESC to cancel");
    EXPECT_EQ(trimmed(screenRowText(TextArea::upper, 23)), "ESC   Display this screen");
    // The page's last drawn entry is in the highlight colour.
    EXPECT_EQ(screenRecord().back().colour, Colour(40, 96, 244));
    // Clears the record so the quit prompt's rows are read without the options page's entries
    // beneath them.
    clearScreenRecord();
    drawQuitPrompt();
    EXPECT_EQ(trimmed(screenRowText(TextArea::upper, 11)), "      Are you sure you want to quit?");
    EXPECT_EQ(trimmed(screenRowText(TextArea::upper, 13)), "               (Yes or No)");
    presentFrame();
}
