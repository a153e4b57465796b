// Feeds arbitrary bytes to the settings reader.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    readSettings(in);
    // Whatever the file says, the window is at least 640 x 480 in one of the
    // three styles.
    if (windowWidth < 640 || windowHeight < 480 || displayMode < 0 || displayMode > 2) {
        __builtin_trap();
    }
    return 0;
}
