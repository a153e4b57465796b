// The encounter's message queue as a test reads it.
#pragma once

#include <string>
#include <vector>

// The messages waiting in the queue, in its order, without the free slots.
std::vector<std::string> waitingMessages();
