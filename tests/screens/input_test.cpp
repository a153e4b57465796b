/*
 * Checks how one frame of scripted window events becomes input: readKeyName keeps the last key it
 * recognises and reads a later close as "QUIT", while pollTypedText collects typed characters.
 */
#include <gtest/gtest.h>

#include "shell/input.h"
#include "support/scripted_events.h"

TEST(KeyNames, LastRecognisedEventOfTheFrameWins) {
    struct Case {
        std::vector<WindowEvent> events;
        const char* expected;
    };
    // TAB, F9 and text events are not recognised keys here.
    const Case cases[] = {
        {{}, ""},
        {{keyPressEvent("A"), keyPressEvent("B")}, "B"},
        {{keyPressEvent("A"), keyPressEvent("TAB")}, "A"},
        {{keyPressEvent("F9")}, ""},
        {{closeEvent(), keyPressEvent("1")}, "1"},
        {{keyPressEvent("1"), closeEvent()}, "QUIT"},
        {{textEvent('x'), keyPressEvent("X")}, "X"},
    };
    for (const Case& c : cases) {
        scriptSteps({c.events});
        EXPECT_EQ(readKeyName(), c.expected);
    }
    // A close counts as a key press; the next, empty frame has none.
    scriptSteps({{closeEvent()}, {}});
    EXPECT_TRUE(isAnyKeyPressed());
    EXPECT_FALSE(isAnyKeyPressed());
}

TEST(TypedText, CharactersAndWordKeys) {
    struct Case {
        std::vector<std::uint32_t> codes;
        const char* expected;
    };
    // A word key replaces what was typed before it in the frame, later characters append to it,
    // and the other codes in the last case are dropped.
    const Case cases[] = {
        {{'a', 'b'}, "ab"},    {{'a', ' '}, "SPACE"}, {{' ', 'b'}, "SPACEb"},
        {{'x', 13}, "RETURN"}, {{8}, "BACKSPACE"},    {{'a', '\n', 'b', 9, 127, 200, 0x263A}, "ab"},
    };
    for (const Case& c : cases) {
        std::vector<WindowEvent> events;
        for (std::uint32_t code : c.codes) {
            events.push_back(textEvent(code));
        }
        events.push_back(keyPressEvent("Q")); // key presses do not count as text
        scriptSteps({events});
        EXPECT_EQ(pollTypedText(), c.expected);
    }
}
