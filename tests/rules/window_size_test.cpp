/*
 * Checks, case by case, that a configured window size is cut to the smaller of the display and
 * graphics limits, one side at a time, and raised to 640 by 480 where those limits fall below
 * that. Sides of zero or less count as unknown and give way to the other limit. When both limits
 * are unknown, each side falls back to 8192.
 */
#include "platform/window_size.h"

#include <gtest/gtest.h>

namespace {

struct SizeCase {
    const char* name;
    WindowSize display, graphics, configured, expected;
};

constexpr std::int32_t huge = 2147483647;

const SizeCase sizeCases[] = {
    {"fits", {1280, 1024}, {16384, 16384}, {1024, 768}, {1024, 768}},
    {"exactly the display", {1280, 1024}, {16384, 16384}, {1280, 1024}, {1280, 1024}},
    {"both sides past the display", {1280, 1024}, {16384, 16384}, {4000, 3000}, {1280, 1024}},
    {"one side past, the other kept", {1280, 1024}, {16384, 16384}, {65536, 768}, {1280, 768}},
    {"largest number in the file", {1280, 1024}, {16384, 16384}, {huge, huge}, {1280, 1024}},
    {"display past the graphics", {20000, 12000}, {16384, 8192}, {16384, 16384}, {16384, 8192}},
    {"display unknown", {0, 0}, {16384, 16384}, {huge, 900}, {16384, 900}},
    {"graphics unknown", {1920, 1080}, {0, -1}, {huge, huge}, {1920, 1080}},
    {"nothing known", {0, 0}, {0, 0}, {huge, huge}, {8192, 8192}},
    {"display below the minimum", {320, 240}, {16384, 16384}, {1024, 768}, {640, 480}},
    {"graphics below the minimum", {1920, 1080}, {256, 256}, {640, 480}, {640, 480}},
};

} // namespace

TEST(WindowSize, HeldToTheDisplayAndTheGraphicsButNeverBelowTheMinimum) {
    for (const SizeCase& c : sizeCases) {
        // Names the failing case in each report.
        SCOPED_TRACE(c.name);
        const WindowSize size =
            clampWindowSize(c.configured, windowSizeLimit(c.display, c.graphics));
        EXPECT_EQ(size.width, c.expected.width);
        EXPECT_EQ(size.height, c.expected.height);
    }
}
