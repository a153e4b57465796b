// Scripted window events for tests: each step is what one poll of the
// window's queue delivers.
#pragma once

#include <SFML/Window/Event.hpp>
#include <string>
#include <vector>

sf::Event keyPressEvent(sf::Keyboard::Key key);
sf::Event closeEvent();
sf::Event textEvent(sf::Uint32 code);

// Replaces the script. Each inner list is delivered by one poll.
void scriptSteps(const std::vector<std::vector<sf::Event>>& steps);
// One step per key name ("A", "7", "ESC", "QUIT" for a close request).
void scriptKeys(const std::vector<std::string>& names);
// True when every scripted step has been delivered.
bool scriptFinished();
// Polls that found the script empty; after too many the source throws, so a
// screen that never ends fails its test instead of hanging.
void setScriptExhaustionLimit(int emptyPolls);
// No script left and the limit back at its start value.
void resetScriptedWindowEvents();
