/*
 * Captures text rows for the screen tests: each hook call appends one frame of a text area's rows
 * to a static list that lasts the whole run.
 */
#include "support/frame_capture.h"

#include "shell/screen_record.h"

namespace {
void captureRows(TextArea area, int count) {
    CapturedFrame rows;
    for (int row = 0; row < count; ++row) {
        rows.push_back(screenRowText(area, row));
    }
    capturedFrames().push_back(rows);
}
} // namespace

std::vector<CapturedFrame>& capturedFrames() {
    static std::vector<CapturedFrame> frames;
    return frames;
}

void captureLowerRows() {
    captureRows(TextArea::lower, 10);
}

void captureUpperRows() {
    captureRows(TextArea::upper, 24);
}

// Empty or all-blank text gives "", since no non-blank character is found.
std::string trimmed(const std::string& text) {
    const auto end = text.find_last_not_of(' ');
    return end == std::string::npos ? "" : text.substr(0, end + 1);
}
