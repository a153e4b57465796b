// The SFML backend's key table: the game's names of SFML's keys.
#include <gtest/gtest.h>

#include "platform/sfml/sfml_compat.h"
#include "platform/sfml/sfml_keys.h"

using K = sf::Keyboard::Key;

TEST(KeyNames, NamedKeysAndKeysWithoutNames) {
    const std::pair<K, const char*> cases[] = {
        {K::A, "A"},          {K::Z, "Z"},
        {K::Num0, "0"},       {K::Num9, "9"},
        {K::Escape, "ESC"},   {K::Comma, ","},
        {K::Period, "."},     {K::Space, "SPACE"},
        {K::Enter, "RETURN"}, {sfml_compat::backspaceKey, "BACKSPACE"},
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
