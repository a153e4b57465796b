// The objects found on the Dungeon's floors.
#pragma once

void revealSpecialObject();
