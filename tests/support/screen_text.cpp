/*
 * Searches captured frames, each a sequence of text rows, for text in one of three ways: as a
 * row's whole trimmed words, anywhere in a row, or at a 1-based column. It also builds key
 * sequences for typed amounts and lists the lower area's blue cells from the screen record.
 */
#include "support/screen_text.h"

#include <algorithm>

#include "shell/screen_record.h"

std::string words(const std::string& row) {
    return trimmed(fromFirstWord(row));
}

std::string fromFirstWord(const std::string& row) {
    const auto start = row.find_first_not_of(' ');
    // A row that is empty or holds only spaces gives the empty string.
    return start == std::string::npos ? "" : row.substr(start);
}

bool frameShows(const CapturedFrame& frame, const std::string& text, RowMatch how) {
    return std::any_of(frame.begin(), frame.end(), [&](const std::string& row) {
        return how == RowMatch::wholeRow ? words(row) == text : row.find(text) != std::string::npos;
    });
}

bool frameShows(const CapturedFrame& frame, std::int32_t row, std::int32_t column,
                const std::string& text) {
    // Rows count from 0 and columns from 1: row 2, column 3 with "ab" compares characters 2 and 3
    // of row 2, and fails if that row is shorter than 4.
    return row >= 0 && row < static_cast<std::int32_t>(frame.size()) && column >= 1 &&
           frame[row].size() >= column - 1 + text.size() &&
           frame[row].compare(column - 1, text.size(), text) == 0;
}

int framesShowing(const std::string& text, RowMatch how) {
    const std::vector<CapturedFrame>& frames = capturedFrames();
    return static_cast<int>(
        std::count_if(frames.begin(), frames.end(),
                      [&](const CapturedFrame& f) { return frameShows(f, text, how); }));
}

const CapturedFrame* firstFrameShowing(const std::string& text, RowMatch how) {
    for (const CapturedFrame& frame : capturedFrames()) {
        if (frameShows(frame, text, how)) {
            // The pointer points into the captured list, so it holds only while that list is
            // unchanged.
            return &frame;
        }
    }
    return nullptr;
}

bool anyFrameSays(const std::string& text) {
    return firstFrameShowing(text, RowMatch::anywhere) != nullptr;
}

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Each digit becomes a key of its own and end follows: "25" with "Enter" gives "2", "5", "Enter".
std::vector<std::string> amountKeys(const std::string& digits, const std::string& end) {
    std::vector<std::string> keys;
    for (const char digit : digits) {
        keys.emplace_back(1, digit);
    }
    keys.push_back(end);
    return keys;
}

std::vector<std::pair<std::int32_t, std::int32_t>> blueCells() {
    std::vector<std::pair<std::int32_t, std::int32_t>> blue;
    for (const ScreenTextEntry& entry : screenRecord()) {
        if (entry.area != TextArea::lower || entry.colour != Colour(40, 96, 244)) {
            continue;
        }
        for (std::size_t i = 0; i < entry.text.size(); ++i) {
            if (entry.text[i] != ' ') {
                // Pairs are column then row, one per non-space character: "a b" at column 5, row 3
                // gives (5, 3) and (7, 3).
                blue.emplace_back(entry.column + static_cast<std::int32_t>(i), entry.row);
            }
        }
    }
    return blue;
}
