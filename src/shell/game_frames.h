// The frame starters of the game screens. Each draws the screen's backdrop
// and the status header and leaves the window in the 2D phase that
// presentFrame closes; the caller draws its text over them.
#pragma once

// The maze's frame is the world's (world/maze_frame.h), the encounter's the
// encounters' (encounters/encounter_frame.h).
// The location picture and the status header.
void beginLocationFrame();
