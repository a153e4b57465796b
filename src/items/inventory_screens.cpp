#include "items/item_screens.h"

std::int32_t runInventoryPages(std::int32_t) {
    return noCommodity;
}
void applyInventoryAction(std::int32_t, std::int32_t) {}
void useObject(std::int32_t) {}
