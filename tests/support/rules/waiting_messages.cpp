/*
 * Copies the queue's slots in order, skipping every one equal to freeMessageSlot.
 */
#include "support/rules/waiting_messages.h"

#include "encounters/message_queue.h"

std::vector<std::string> waitingMessages() {
    std::vector<std::string> texts;
    for (const std::string& slot : messageQueue) {
        if (slot != freeMessageSlot) {
            texts.push_back(slot);
        }
    }
    return texts;
}
