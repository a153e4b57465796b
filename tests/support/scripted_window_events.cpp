/*
 * Feeds the game's window-event poll from a test script, so screen code can be driven by scripted
 * keys without a person at the keyboard. The script is a queue of steps, and each step holds the
 * events one poll delivers. keyPressEvent, closeEvent and textEvent build the events, and
 * scriptKeys turns key names into one-event steps. The steps, the count of empty polls and the
 * exhaustion limit are file-wide state, shared by the setters and by nextWindowEvent. Each test
 * should call resetScriptedWindowEvents, or replace the script, before it runs a screen.
 */
#include <algorithm>
#include <deque>
#include <stdexcept>

#include "shell/input.h"
#include "shell/window_events.h"
#include "support/scripted_events.h"

namespace {
// With the default limit, the 2001st call in a row that finds no script left throws.
constexpr int defaultExhaustionLimit = 2000;
// Outer deque: steps in delivery order. Inner deque: the events of one step, popped from the front
// as they are delivered.
std::deque<std::deque<WindowEvent>> steps;
// Reset only by scriptSteps, by resetScriptedWindowEvents and just before the throw. Consuming
// steps does not reset it.
int emptyPolls = 0;
int exhaustionLimit = defaultExhaustionLimit;

bool isOneOf(const std::string& name, std::initializer_list<const char*> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The names the game gives keys (platform/window_event.h).
bool isGameKeyName(const std::string& name) {
    if (name.size() == 1) {
        return (name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9') ||
               name == "," || name == ".";
    }
    // "F9" is left out of this list on purpose, so keyPressEvent sends it as a key the game has no
    // name for.
    return isOneOf(name, {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F10", "F11", "F12",
                          "ESC", "SPACE", "RETURN", "BACKSPACE", "left", "right", "up", "down"});
}
} // namespace

WindowEvent keyPressEvent(const std::string& name) {
    WindowEvent event;
    event.type = WindowEvent::Type::keyPressed;
    if (isGameKeyName(name)) {
        event.key = name;
    } else if (!isOneOf(name, {"", "TAB", "F9"})) {
        throw std::invalid_argument("no key is named " + name);
    }
    return event;
}

WindowEvent closeEvent() {
    WindowEvent event;
    event.type = WindowEvent::Type::closed;
    return event;
}

WindowEvent textEvent(std::uint32_t code) {
    WindowEvent event;
    event.type = WindowEvent::Type::textEntered;
    event.text = code;
    return event;
}

void scriptSteps(const std::vector<std::vector<WindowEvent>>& newSteps) {
    steps.clear();
    for (const auto& step : newSteps) {
        steps.emplace_back(step.begin(), step.end());
    }
    emptyPolls = 0;
}

void scriptKeys(const std::vector<std::string>& names) {
    std::vector<std::vector<WindowEvent>> keySteps;
    for (const std::string& name : names) {
        // "QUIT" is checked first, so it never reaches keyPressEvent's name check. An unknown name
        // throws before scriptSteps runs, so the earlier script stays in place.
        keySteps.push_back({name == "QUIT" ? closeEvent() : keyPressEvent(name)});
    }
    scriptSteps(keySteps);
}

bool scriptFinished() {
    return steps.empty();
}

void setScriptExhaustionLimit(int polls) {
    exhaustionLimit = polls;
}

void resetScriptedWindowEvents() {
    steps.clear();
    emptyPolls = 0;
    exhaustionLimit = defaultExhaustionLimit;
}

// Each poll of the queue (a run of calls up to the one that returns false)
// takes exactly one step.
bool nextWindowEvent(WindowEvent& event) {
    if (steps.empty()) {
        // Pre-increment: the throw comes on the call after the count reaches the limit. The
        // counter is cleared first, so a later poll starts counting again from zero.
        if (++emptyPolls > exhaustionLimit) {
            emptyPolls = 0;
            throw std::runtime_error("the screen kept waiting after the scripted keys ran out");
        }
        return false;
    }
    std::deque<WindowEvent>& step = steps.front();
    // A step of N events takes N + 1 calls: N calls return true, and the last one finds the step
    // empty, drops it and returns false, which ends that poll.
    if (step.empty()) {
        steps.pop_front();
        return false;
    }
    event = step.front();
    step.pop_front();
    return true;
}
