#include "shell/settings.h"

#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "shell/file_reading.h"
#include "shell/value_reading.h"

std::int32_t fullscreenSetting = 0;
std::int32_t displayMode = 0;
std::int32_t windowWidth = 0;
std::int32_t windowHeight = 0;

namespace {

// Working defaults for a value the file does not give: a window, the classic
// style, the smallest size.
constexpr std::int32_t defaultValues[4] = {0, 0, 640, 480};

// Five short lines; far more than any real file, far less than a hang.
constexpr std::size_t maxSettingsBytes = 64 * 1024;

// The value starts two characters after the first "=" (label, blank, "=",
// blank, value). A line without such text keeps the default.
std::int32_t valueOfLine(const std::string& line, std::int32_t fallback) {
    const std::optional<std::string_view> value = labelledValue(line);
    if (!value || value->empty()) {
        return fallback;
    }
    return readWholeNumber(*value);
}

} // namespace

void readSettings(std::istream& in) {
    std::int32_t* const targets[4] = {&fullscreenSetting, &displayMode, &windowWidth,
                                      &windowHeight};
    std::string line;
    std::getline(in, line); // the first line is a free comment
    for (int i = 0; i < 4; ++i) {
        if (!readTextLine(in, line)) {
            line.clear();
        }
        *targets[i] = valueOfLine(line, defaultValues[i]);
    }
    // Only three layouts exist; any other style falls back to the classic one.
    if (displayMode < 0 || displayMode > 2) {
        displayMode = 0;
    }
    if (windowWidth < 640 || windowHeight < 480) {
        std::cout << "WARNING: A minimum window size of 640 x 480 pixels is required.\n\n"
                  << std::flush;
        windowWidth = 640;
        windowHeight = 480;
    }
}

bool loadSettings() {
    // A FIFO, a device or a folder in its place cannot be loaded either.
    const std::optional<std::string> text = readRegularFile("qvz.ini", maxSettingsBytes);
    if (!text) {
        std::cerr << "Error: qvz.ini could not be loaded" << std::endl;
        return false;
    }
    std::istringstream file(*text);
    readSettings(file);
    return true;
}
