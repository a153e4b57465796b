// Menus as tables of rows: a key, a line with its hot keys, an action.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/frame_starter.h"
#include "shell/text_area.h"

// Returns true to show the menu again, false to end it.
using MenuAction = bool (*)();

struct MenuRow {
    std::string key = "";    // the key name that picks the row; "" for a line only shown
    std::int32_t column = 0; // or centredColumn
    std::int32_t row = 0;
    std::string text = "";       // grey, gaps left for the hot keys; "" for a key without a line
    std::string hotKeys = "";    // blue over the gaps
    MenuAction action = nullptr; // null ends the menu
};

struct PlaceMenu {
    FrameStarter beginFrame;
    TextArea area;
    std::vector<MenuRow> rows;
    ScreenDrawer drawMore; // after the rows: a purse line, text that changes; may be null
};

void drawMenu(const PlaceMenu& menu);
// Until a row's key whose action ends the menu (keys it does not list are
// ignored); returns that row.
const MenuRow& runMenu(const PlaceMenu& menu);
// Something other than a key that may end a menu (a visitor arriving); asked
// once before every frame.
using MenuWatch = bool (*)();
// runMenu, ended also when the watch turns true: then before that frame is
// drawn, and no row (null) is returned.
const MenuRow* runMenuWatching(const PlaceMenu& menu, MenuWatch watch);
