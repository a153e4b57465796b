// The item screens the world opens.
#include "world/item_screen_services.h"

#include "items/inventory_screens.h"

const ItemScreenServices itemScreenServices = {[] { runInventoryPages(InventoryMode::use); }};
