// The finds on the Dungeon's floors. None is placed yet.
#include "guilds/floor_objects.h"

void revealSpecialObject() {}
