// SFML's own reports reach standard error as SFML writes them, each line
// once, except where the game says what failed in its own words.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/picture.h"
#include "support/picture_test_support.h"
#include "support/real_window/library_reports.h"
#include "support/test_window.h"

namespace {

// Each test's lines are its own: a line said before in this process is not
// said again.
std::string unique(const std::string& text) {
    static int count = 0;
    return text + " " + std::to_string(++count) + " of " + std::to_string(::getpid());
}

} // namespace

TEST(LibraryReportsDeathTest, ALineWrittenJustBeforeAnAbortIsSeen) {
    EXPECT_DEATH(
        {
            library_reports::writeAsSfml("Failed to open the display, then abort\n");
            std::abort();
        },
        "Failed to open the display, then abort");
}

TEST(LibraryReports, EachLineIsPassedOnOnceAndWholeAndKeptForTheTests) {
    const std::string notice = unique("A notice");
    const std::string other = unique("Another");
    testing::internal::CaptureStderr();
    library_reports::writeAsSfml(notice + "\n");
    library_reports::writeAsSfml(notice + "\n");
    library_reports::writeAsSfml(other.substr(0, 3));
    library_reports::writeAsSfml(other.substr(3) + "\n" + notice + "\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), notice + "\n" + other + "\n");
    EXPECT_NE(library_reports::take().find(other), std::string::npos);
}

// The game's line for a picture it cannot decode stands alone: whatever
// SFML says of the bytes is held back.
TEST(LibraryReports, AFileTheGameNamesGivesOnlyTheGamesLine) {
    useTestWindow(0);
    const picture_test::ScratchDataFolder folder;
    std::filesystem::create_directories("data");
    std::ofstream("data/damaged.png") << "not a picture at all";
    Picture picture;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(picture.loadFromFile("data/damaged.png"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error: \"data/damaged.png\" could not be loaded\n");
}
