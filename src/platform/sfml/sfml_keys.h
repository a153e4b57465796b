// SFML's keys by the game's names.
#pragma once

#include <SFML/Window/Keyboard.hpp>
#include <string>

// The name of a key, or "" for a key the game has no name for.
std::string keyNameOf(sf::Keyboard::Key key);
