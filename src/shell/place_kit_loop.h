// The one screen loop behind the kit's waiting screens, menus and lists.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "shell/input.h"
#include "shell/place_kit.h"
#include "shell/window.h"

// Which keys end a screen: one of keys, or (anyBut) any key not among them.
struct KeyRule {
    const std::vector<std::string>& keys;
    bool anyBut;
};

inline bool endsScreen(const KeyRule& rule, const std::string& key) {
    if (key.empty()) {
        return false;
    }
    const bool listed = std::find(rule.keys.begin(), rule.keys.end(), key) != rule.keys.end();
    return listed != rule.anyBut;
}

// Frame after frame until a key the rule takes; returns it. Without a frame
// starter nothing is drawn and the pause runs between polls. A watch that
// turns true before a frame ends the screen there with "".
template <typename Draw>
std::string holdScreen(FrameStarter beginFrame, Draw&& draw, PollPause pause, const KeyRule& rule,
                       MenuWatch watch = nullptr) {
    for (;;) {
        if (watch != nullptr && watch()) {
            return "";
        }
        if (beginFrame != nullptr) {
            beginFrame();
            draw();
            presentFrame();
        }
        std::string key = readKeyName();
        if (endsScreen(rule, key)) {
            return key;
        }
        if (pause != nullptr) {
            pause();
        }
    }
}
