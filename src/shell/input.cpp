/*
 * Turns the window's event queue into key names and typed pieces. Each poll drains the queue, so
 * any event of a kind that poll does not read is gone for later polls.
 */
#include "shell/input.h"
#include "shell/window_events.h"

#include <vector>

std::string pollKeyName() {
    std::string result;
    WindowEvent event;
    // All queued events are read. The last key pressed wins, and a close request sets "QUIT".
    while (nextWindowEvent(event)) {
        if (event.type == WindowEvent::Type::keyPressed) {
            if (!event.key.empty()) {
                result = event.key;
            }
        } else if (event.type == WindowEvent::Type::closed) {
            result = "QUIT";
        }
    }
    return result;
}

std::string readKeyName() {
    // Does not wait: with nothing queued it gives "".
    return pollKeyName();
}

bool isAnyKeyPressed() {
    return !pollKeyName().empty();
}

std::vector<std::string> pollTypedPieces(bool stopAtReturn) {
    std::vector<std::string> pieces;
    WindowEvent event;
    while (nextWindowEvent(event)) {
        if (event.type != WindowEvent::Type::textEntered) {
            continue;
        }
        const std::uint32_t code = event.text;
        if (code == 13) {
            pieces.push_back("RETURN");
            if (stopAtReturn) {
                break;
            }
        } else if (code == 32) {
            pieces.push_back("SPACE");
        } else if (code == 8) {
            pieces.push_back("BACKSPACE");
        } else if (code > 32 && code < 127) {
            pieces.push_back(std::string(1, static_cast<char>(code)));
        }
        // Other control characters and non-ASCII are dropped: a name must
        // never hold a line break.
    }
    return pieces;
}

std::string pollTypedText() {
    // A word key stands for all typed before it; characters after it follow.
    std::string result;
    for (const std::string& piece : pollTypedPieces(false)) {
        if (piece.size() > 1) {
            // A word key replaces what came before it: a, b, BACKSPACE, c gives "BACKSPACEc".
            result = piece;
        } else {
            result += piece;
        }
    }
    return result;
}
