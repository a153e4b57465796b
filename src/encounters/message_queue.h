// The encounter's messages waiting to be read, one at a time; slot 0 is the
// one shown. "@" in a message breaks its line when drawn.
#pragma once

#include <cstdint>
#include <string>

#include "encounters/encounter_group.h"

// The worst monsters' turn pushes two messages per attacker (the blow, then
// a knock-down or a rise); the player's blow, its slain message and a pause
// may still wait unread before it.
constexpr int messageQueueSize = encounterGroupSize * 2 + 8;

extern const char* const freeMessageSlot; // "NO MESSAGE"
extern std::string messageQueue[messageQueueSize];
extern bool messagesPending;

// Every slot free, nothing pending: at the start of each encounter.
void clearMessageQueue();
// Into the lowest free slot; with none free, an error line on standard
// output and the text is dropped.
void pushMessage(const std::string& text);
void popMessage();
void pushPausedMessage();
// The number of busy slots.
std::int32_t waitingMessageCount();
