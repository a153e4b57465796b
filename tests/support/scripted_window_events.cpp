#include <deque>
#include <stdexcept>

#include "shell/input.h"
#include "support/scripted_events.h"

namespace {
constexpr int defaultExhaustionLimit = 2000;
std::deque<std::deque<sf::Event>> steps;
int emptyPolls = 0;
int exhaustionLimit = defaultExhaustionLimit;

sf::Keyboard::Key keyOfName(const std::string& name) {
    for (int k = 0; k < sf::Keyboard::KeyCount; ++k) {
        const auto key = static_cast<sf::Keyboard::Key>(k);
        if (keyNameOf(key) == name) {
            return key;
        }
    }
    if (name == "TAB") {
        return sf::Keyboard::Tab;
    }
    if (name == "F9") {
        return sf::Keyboard::F9;
    }
    throw std::invalid_argument("no key is named " + name);
}
} // namespace

sf::Event keyPressEvent(sf::Keyboard::Key key) {
    sf::Event event{};
    event.type = sf::Event::KeyPressed;
    event.key.code = key;
    return event;
}

sf::Event closeEvent() {
    sf::Event event{};
    event.type = sf::Event::Closed;
    return event;
}

sf::Event textEvent(sf::Uint32 code) {
    sf::Event event{};
    event.type = sf::Event::TextEntered;
    event.text.unicode = code;
    return event;
}

void scriptSteps(const std::vector<std::vector<sf::Event>>& newSteps) {
    steps.clear();
    for (const auto& step : newSteps) {
        steps.emplace_back(step.begin(), step.end());
    }
    emptyPolls = 0;
}

void scriptKeys(const std::vector<std::string>& names) {
    std::vector<std::vector<sf::Event>> keySteps;
    for (const std::string& name : names) {
        keySteps.push_back({name == "QUIT" ? closeEvent() : keyPressEvent(keyOfName(name))});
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
bool nextWindowEvent(sf::Event& event) {
    if (steps.empty()) {
        if (++emptyPolls > exhaustionLimit) {
            emptyPolls = 0;
            throw std::runtime_error("the screen kept waiting after the scripted keys ran out");
        }
        return false;
    }
    std::deque<sf::Event>& step = steps.front();
    if (step.empty()) {
        steps.pop_front();
        return false;
    }
    event = step.front();
    step.pop_front();
    return true;
}
