#include "shell/settings.h"

#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/window_size.h"
#include "shell/file_reading.h"
#include "shell/value_reading.h"

std::int32_t fullscreenSetting = 0;
std::int32_t displayMode = 0;
std::int32_t windowWidth = 0;
std::int32_t windowHeight = 0;

namespace {

// The file's values in line order, each with the working default for a value
// the file does not give: a window, the classic style, the smallest size.
struct Setting {
    std::int32_t* value;
    std::int32_t fallback;
};
const Setting settings[] = {
    {&fullscreenSetting, 0},
    {&displayMode, 0},
    {&windowWidth, minimumWindowSize.width},
    {&windowHeight, minimumWindowSize.height},
};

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
    std::string line;
    std::getline(in, line); // the first line is a free comment
    for (const Setting& setting : settings) {
        if (!readTextLine(in, line)) {
            line.clear();
        }
        *setting.value = valueOfLine(line, setting.fallback);
    }
    // Only three layouts exist; any other style falls back to the classic one.
    if (displayMode < 0 || displayMode > 2) {
        displayMode = 0;
    }
    const WindowSize smallest = minimumWindowSize;
    if (windowWidth < smallest.width || windowHeight < smallest.height) {
        std::cout << "WARNING: A minimum window size of " << smallest.width << " x "
                  << smallest.height << " pixels is required.\n\n"
                  << std::flush;
        windowWidth = smallest.width;
        windowHeight = smallest.height;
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
