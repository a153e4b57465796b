#include "support/test_window.h"

#include <filesystem>
#include <iostream>
#include <sstream>

#include "platform/window_backend.h"
#include "shell/settings.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "support/rules/working_folder.h"
#include "world/player_record.h"

void useTestWindow(std::int32_t style) {
    fullscreenSetting = 0;
    displayMode = style;
    windowWidth = 1024;
    windowHeight = 768;
    if (openWindowSize().width == 0) {
        // The start-up report is not what these tests look at.
        std::streambuf* saved = std::cout.rdbuf();
        std::ostringstream sink;
        std::cout.rdbuf(sink.rdbuf());
        createGameWindow();
        std::cout.rdbuf(saved);
    }
    // Every test draws with the plain sheet, whichever sheet a test before
    // it loaded, and from the game's data even where the test works in a
    // scratch folder of pictures of its own.
    player.plainFont = 1;
    const std::filesystem::path scratch = std::filesystem::current_path();
    std::filesystem::current_path(testWorkingFolder());
    loadFontSheet();
    std::filesystem::current_path(scratch);
    setFrameLimitEnabled(false);
    initOpenGlView();
}
