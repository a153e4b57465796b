/*
 * Drives runListMenu with scripted keys over a filled row table and checks the captured frames and
 * the value it returns. The title splits at '@' onto two centred lines, six slots numbered 1 to 6
 * show one page of rows, and F, down, B and up page forward or back, stopping at either end. A
 * digit returns the id of the row in that slot on the shown page, empty slots and unknown keys
 * keep the menu open, and 0 or ESC return listMenuNothingChosen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/list_menu.h"
#include "shell/screen_record.h"
#include "shell/window.h"
#include "support/frame_capture.h"
#include "support/scripted_events.h"
#include "support/test_window.h"
#include "world/player_record.h"

namespace {

// One entry per presented frame, filled by captureLowerRows through the fixture's hook.
std::vector<CapturedFrame>& frames = capturedFrames();

// The first row shown on a frame, read back from slot 1's label.
std::string firstRowShown(const std::vector<std::string>& rows) {
    // Rows 0 and 1 carry the title, so slot 1 is at row 2.
    return trimmed(rows[2]);
}

class ListMenu : public testing::Test {
  protected:
    // Each row's id is 100 plus its index, so a chosen value reads back as a row index; the paging
    // checks below expect 20 rows, shown as four pages.
    void SetUp() override {
        useTestWindow(0);
        player.screenMode = ScreenMode::location;
        for (int r = 0; r < listMenuRowCount; ++r) {
            listMenuRows[r] = {100 + r, "Dish " + std::to_string(r), std::to_string(r) + " cp"};
        }
        setFramePresentedHook(captureLowerRows);
    }
};

} // namespace

// Three F keys step through rows 0, 6, 12 and 18, one frame each; ESC ends the run on the fourth
// frame.
TEST_F(ListMenu, PagesShowSixRowsNumberedByTheirSlot) {
    scriptKeys({"F", "F", "F", "ESC"});
    EXPECT_EQ(runListMenu("The menu@of the day"), listMenuNothingChosen);
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(trimmed(frames[0][0]), "                The menu");
    EXPECT_EQ(trimmed(frames[0][1]), "               of the day");
    EXPECT_EQ(trimmed(frames[0][2]), "(1) Dish 0                    0 cp");
    EXPECT_EQ(trimmed(frames[0][7]), "(6) Dish 5                    5 cp");
    EXPECT_EQ(trimmed(frames[0][9]), "    Forward, Backward or ESC to exit");
    EXPECT_EQ(trimmed(frames[1][2]), "(1) Dish 6                    6 cp");
    EXPECT_EQ(trimmed(frames[2][7]), "(6) Dish 17                   17 cp");
    // The last page: rows 18 and 19, then bare slot numbers.
    EXPECT_EQ(trimmed(frames[3][2]), "(1) Dish 18                   18 cp");
    EXPECT_EQ(trimmed(frames[3][3]), "(2) Dish 19                   19 cp");
    for (int k = 3; k <= 6; ++k) {
        EXPECT_EQ(trimmed(frames[3][k + 1]), "(" + std::to_string(k) + ")");
    }
}

TEST_F(ListMenu, PagingKeysStopAtBothEnds) {
    // Each frame shows the page that the keys before it chose.
    const std::vector<std::string> keys = {"B",    "up", "F", "down", "F",  "F",  "F",
                                           "down", "B",  "B", "up",   "up", "ESC"};
    // Frame i shows the page reached after keys 0 to i - 1; F beyond row 18 and B or up before row
    // 0 leave the page unchanged.
    const std::vector<int> firstRow = {0, 0, 0, 6, 12, 18, 18, 18, 18, 12, 6, 0, 0};
    scriptKeys(keys);
    runListMenu("Menu");
    ASSERT_EQ(frames.size(), firstRow.size());
    for (std::size_t i = 0; i < firstRow.size(); ++i) {
        const std::string dish = "Dish " + std::to_string(firstRow[i]) + " ";
        // Skips the "(1) " label, and the trailing space keeps "Dish 1" from matching "Dish 18".
        EXPECT_EQ(firstRowShown(frames[i]).substr(4, dish.size()), dish) << "frame " << i;
    }
}

// The result is 100 + 6 × page + slot - 1; for example "F" then "2" gives 100 + 6 + 1 = 107.
TEST_F(ListMenu, DigitsPickTheSlotOnThePageShown) {
    const struct {
        std::vector<std::string> keys;
        std::int32_t result;
    } cases[] = {
        {{"1"}, 100},
        {{"6"}, 105},
        {{"F", "2"}, 107},                                 // page 1, slot 2: row 7
        {{"F", "F", "F", "2"}, 119},                       // row 19
        {{"F", "F", "F", "3", "4", "5", "6", "1"}, 118},   // empty slots keep it open
        {{"7", "8", "9", "QUIT", "X", "SPACE", "4"}, 103}, // unknown keys do nothing
        {{"F", "0"}, listMenuNothingChosen},
        {{"F", "F", "F", "ESC"}, listMenuNothingChosen},
    };
    for (const auto& c : cases) {
        scriptKeys(c.keys);
        EXPECT_EQ(runListMenu("Menu"), c.result);
        EXPECT_TRUE(scriptFinished());
    }
    // A second call starts again on page 0.
    frames.clear();
    // After paging forward twice and leaving, a fresh call's "1" still returns row 0's id.
    scriptKeys({"F", "F", "ESC"});
    runListMenu("Menu");
    scriptKeys({"1"});
    EXPECT_EQ(runListMenu("Menu"), 100);
    EXPECT_EQ(firstRowShown(frames.back()).substr(0, 11), "(1) Dish 0 ");
}
