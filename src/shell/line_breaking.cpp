#include "shell/line_breaking.h"

#include <algorithm>
#include <cstddef>

namespace {

// One row, broken at spaces into pieces no wider than width where its words
// allow.
std::string breakRow(std::string row, std::size_t width) {
    std::string broken;
    while (row.size() > width) {
        // The last space that keeps the words before it inside the row; with
        // none, the first word is too wide and takes the row alone.
        std::size_t space = row.rfind(' ', width);
        if (space == std::string::npos || space == 0) {
            space = row.find(' ', 1);
        }
        if (space == std::string::npos) {
            break;
        }
        const std::size_t headEnd = row.find_last_not_of(' ', space);
        const std::size_t nextStart = row.find_first_not_of(' ', space);
        if (nextStart == std::string::npos) {
            break; // only blanks follow: nothing to carry over
        }
        broken += row.substr(0, headEnd == std::string::npos ? 0 : headEnd + 1) + '@';
        row.erase(0, nextStart);
    }
    return broken + row;
}

} // namespace

std::string breakLongRows(const std::string& text, std::int32_t firstColumn) {
    const std::size_t width =
        static_cast<std::size_t>(std::max<std::int32_t>(1, consoleColumns - firstColumn + 1));
    std::string broken;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('@', start);
        broken += breakRow(text.substr(start, end - start), width);
        if (end == std::string::npos) {
            return broken;
        }
        broken += '@';
        start = end + 1;
    }
}
