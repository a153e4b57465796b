// Keyboard input reduced to key names or typed text.
#pragma once

#include <SFML/Window/Event.hpp>
#include <string>

// The one source of window events. The game takes them from the window's
// queue; the tests link a scripted source in its place.
bool nextWindowEvent(sf::Event& event);

// The name of a key, or "" for a key without one.
std::string keyNameOf(sf::Keyboard::Key key);

std::string pollKeyName();
std::string readKeyName();
bool isAnyKeyPressed();
std::string pollTypedText();
