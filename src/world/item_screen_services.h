// The item screens the world's own screens open, without including items.
// The hub fills it in (src/game/item_screen_services.cpp).
#pragma once

struct ItemScreenServices {
    // The inventory pages in their use mode.
    void (*useItems)();
};

extern const ItemScreenServices itemScreenServices;
