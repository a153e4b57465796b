/*
 * A fixed array of strings used as a first-in, first-out queue. Free slots hold the
 * freeMessageSlot text. A push fills the lowest free slot, and a pop shifts every slot down by one
 * and frees the last. Busy slots therefore stay packed from slot 0, which is always the oldest. A
 * push sets messagesPending, and clearMessageQueue clears it. popMessage never clears it, so
 * callers do.
 */
#include "encounters/message_queue.h"

#include <cstdio>

const char* const freeMessageSlot = "NO MESSAGE";
std::string messageQueue[messageQueueSize];
bool messagesPending = false;

void clearMessageQueue() {
    for (std::string& slot : messageQueue) {
        slot = freeMessageSlot;
    }
    messagesPending = false;
}

namespace {
// Free from the start, so that a push before the first encounter is kept.
const bool queueFreeAtStart = (clearMessageQueue(), true);
} // namespace

void pushMessage(const std::string& text) {
    for (std::string& slot : messageQueue) {
        if (slot == freeMessageSlot) {
            slot = text;
            messagesPending = true;
            return;
        }
    }
    std::fputs("ERROR: Console messages maximum exceeded!\n", stdout);
    std::fflush(stdout);
}

void popMessage() {
    for (int i = 0; i + 1 < messageQueueSize; ++i) {
        messageQueue[i] = messageQueue[i + 1];
    }
    messageQueue[messageQueueSize - 1] = freeMessageSlot;
}

void pushPausedMessage() {
    pushMessage("(Paused)@@@@@(Press SPACE to continue)");
}

std::int32_t waitingMessageCount() {
    std::int32_t busy = 0;
    for (const std::string& slot : messageQueue) {
        if (slot != freeMessageSlot) {
            ++busy;
        }
    }
    return busy;
}
