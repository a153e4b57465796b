/*
 * Runs a table-driven menu: it draws the rows with text and waits until one of the rows' keys is
 * pressed. The chosen row's action decides whether the menu shows again or ends with that row. An
 * optional watch ends it early with no row.
 */
#include "shell/place_menu.h"

#include "shell/place_kit_loop.h"

void drawMenu(const PlaceMenu& menu) {
    for (const MenuRow& row : menu.rows) {
        if (!row.text.empty()) {
            drawHotKeyText(menu.area, row.column, row.row, row.text, row.hotKeys);
        }
    }
    if (menu.drawMore != nullptr) {
        menu.drawMore();
    }
}

const MenuRow& runMenu(const PlaceMenu& menu) {
    // With no watch, the screen can only end on a listed key, so the pointer is never null.
    return *runMenuWatching(menu, nullptr);
}

const MenuRow* runMenuWatching(const PlaceMenu& menu, MenuWatch watch) {
    std::vector<std::string> keys;
    for (const MenuRow& row : menu.rows) {
        // Rows with an empty key are only shown and are never taken as a key.
        if (!row.key.empty()) {
            keys.push_back(row.key);
        }
    }
    for (;;) {
        const auto draw = [&menu] { drawMenu(menu); };
        const std::string key = holdScreen(menu.beginFrame, draw, nullptr, {keys, false}, watch);
        // An empty key can only come from the watch, because holdScreen never returns an empty key
        // for a listed-keys rule.
        if (key.empty()) {
            return nullptr;
        }
        // The first row listing the key is the one it picks.
        const MenuRow& chosen =
            *std::find_if(menu.rows.begin(), menu.rows.end(),
                          [&key](const MenuRow& row) { return row.key == key; });
        if (chosen.action == nullptr || !chosen.action()) {
            return &chosen;
        }
    }
}
