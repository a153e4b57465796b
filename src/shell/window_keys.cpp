/*
 * Both polls drain every pending window event into one result: the last key name pressed, or
 * "QUIT" on a close, or the text typed. Events of the other kind read during a poll are dropped
 * with the rest.
 */
#include "shell/input.h"

std::string pollKeyName() {
    std::string result;
    WindowEvent event;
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
    return pollKeyName();
}

bool isAnyKeyPressed() {
    return !pollKeyName().empty();
}

std::string pollTypedText() {
    std::string result;
    WindowEvent event;
    while (nextWindowEvent(event)) {
        if (event.type != WindowEvent::Type::textEntered) {
            continue;
        }
        const std::uint32_t code = event.text;
        if (code == 13) {
            result = "RETURN";
        } else if (code == 32) {
            result = "SPACE";
        } else if (code == 8) {
            result = "BACKSPACE";
        } else if (code >= 32 && code < 127) {
            // Printable characters append, but RETURN, SPACE and BACKSPACE replace the whole
            // result.
            result += static_cast<char>(code);
        }
        // Other control characters and non-ASCII are dropped: a name must
        // never hold a line break.
    }
    return result;
}
