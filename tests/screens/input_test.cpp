#include <gtest/gtest.h>

#include "shell/input.h"
#include "support/scripted_events.h"

using K = sf::Keyboard;

TEST(KeyNames, NamedKeysAndKeysWithoutNames) {
    const std::pair<K::Key, const char*> cases[] = {
        {K::A, "A"},          {K::Z, "Z"},
        {K::Num0, "0"},       {K::Num9, "9"},
        {K::Escape, "ESC"},   {K::Comma, ","},
        {K::Period, "."},     {K::Space, "SPACE"},
        {K::Enter, "RETURN"}, {K::BackSpace, "BACKSPACE"},
        {K::Left, "left"},    {K::Right, "right"},
        {K::Up, "up"},        {K::Down, "down"},
        {K::F1, "F1"},        {K::F8, "F8"},
        {K::F10, "F10"},      {K::F12, "F12"},
        {K::F9, ""},          {K::Tab, ""},
        {K::Numpad5, ""},     {K::LShift, ""},
        {K::Semicolon, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keyNameOf(c.first), c.second) << c.second;
    }
}

TEST(KeyNames, LastRecognisedEventOfTheFrameWins) {
    struct Case {
        std::vector<sf::Event> events;
        const char* expected;
    };
    const Case cases[] = {
        {{}, ""},
        {{keyPressEvent(K::A), keyPressEvent(K::B)}, "B"},
        {{keyPressEvent(K::A), keyPressEvent(K::Tab)}, "A"},
        {{keyPressEvent(K::F9)}, ""},
        {{closeEvent(), keyPressEvent(K::Num1)}, "1"},
        {{keyPressEvent(K::Num1), closeEvent()}, "QUIT"},
        {{textEvent('x'), keyPressEvent(K::X)}, "X"},
    };
    for (const Case& c : cases) {
        scriptSteps({c.events});
        EXPECT_EQ(readKeyName(), c.expected);
    }
    scriptSteps({{closeEvent()}, {}});
    EXPECT_TRUE(isAnyKeyPressed());
    EXPECT_FALSE(isAnyKeyPressed());
}

TEST(TypedText, CharactersAndWordKeys) {
    struct Case {
        std::vector<sf::Uint32> codes;
        const char* expected;
    };
    const Case cases[] = {
        {{'a', 'b'}, "ab"},    {{'a', ' '}, "SPACE"}, {{' ', 'b'}, "SPACEb"},
        {{'x', 13}, "RETURN"}, {{8}, "BACKSPACE"},    {{'a', '\n', 'b', 9, 127, 200, 0x263A}, "ab"},
    };
    for (const Case& c : cases) {
        std::vector<sf::Event> events;
        for (sf::Uint32 code : c.codes) {
            events.push_back(textEvent(code));
        }
        events.push_back(keyPressEvent(K::Q)); // key presses do not count as text
        scriptSteps({events});
        EXPECT_EQ(pollTypedText(), c.expected);
    }
}
