// The encounter state that the menus, the transactions and the loop share.
#pragma once

#include <string>

// The encounter goes on; the loop also runs while messages wait.
extern bool encounterActive;
// The key read at the end of the previous frame: the menus act on it.
extern std::string encounterKey;
