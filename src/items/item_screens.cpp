// The item screens the maze opens. The inventory pages and the cast menu
// return at once yet; getting and dropping live in get_and_drop_screens.cpp.
#include "items/item_screens.h"

#include "items/object_buffer.h"
#include "world/player_record.h"

std::int32_t runInventoryPages(std::int32_t) {
    return noCommodity;
}

void runCastMenu() {}

void noteObjectsHere() {
    int here = 0;
    const std::int32_t used =
        player.objectCount < objectBufferSize ? player.objectCount : objectBufferSize;
    for (std::int32_t row = 0; row < used; ++row) {
        const ObjectRecord& object = objectBuffer[row];
        if (object.location == ObjectLocation::onFloor && object.x == player.x &&
            object.y == player.y && object.mapNumber == player.mapNumber) {
            ++here;
        }
    }
    if (here == 1) {
        player.messageLine = "There is something here.";
    } else if (here > 1) {
        player.messageLine = "There are several things here.";
    }
}
