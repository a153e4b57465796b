/*
 * Keeps one list of text entries that the drawing code appends to in order and that
 * clearScreenRecord empties. The readers scan that list in drawing order. screenRowText rebuilds
 * one row by laying each matching entry over a blank 40-column line, and screenShows searches
 * entry by entry.
 */
#include "shell/screen_record.h"

namespace {
std::vector<ScreenTextEntry> entries;
} // namespace

void clearScreenRecord() {
    entries.clear();
}

void recordScreenText(const ScreenTextEntry& entry) {
    entries.push_back(entry);
}

const std::vector<ScreenTextEntry>& screenRecord() {
    return entries;
}

std::string screenRowText(TextArea area, std::int32_t row) {
    std::string line(40, ' ');
    for (const ScreenTextEntry& entry : entries) {
        if (entry.area != area || entry.row != row) {
            continue;
        }
        for (std::size_t i = 0; i < entry.text.size(); ++i) {
            // Columns count from 1. Text "ABCD" at column 38 lands on columns 38 to 41 and grows
            // the line to 41 characters.
            const std::int64_t column = static_cast<std::int64_t>(entry.column) + i;
            // Characters left of column 1 are dropped. Blanks are skipped so that the earlier text
            // beneath them stays.
            if (column < 1 || entry.text[i] == ' ') {
                continue;
            }
            if (static_cast<std::size_t>(column) > line.size()) {
                line.resize(static_cast<std::size_t>(column), ' ');
            }
            line[static_cast<std::size_t>(column - 1)] = entry.text[i];
        }
    }
    return line;
}

bool screenShows(const std::string& words) {
    for (const ScreenTextEntry& entry : entries) {
        // The words must lie within one entry; words split over two entries are not found.
        if (entry.text.find(words) != std::string::npos) {
            return true;
        }
    }
    return false;
}
