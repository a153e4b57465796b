// The frame starters of the game screens. Each draws the screen's backdrop
// and the status header and leaves the window in the 2D phase that
// presentFrame closes; the caller draws its text over them.
#pragma once

// The maze view, status header, compass, mini-map and, in the full-view
// style, the translucent text panel.
void beginMazeFrame();
// One step of the monster animation, the maze frame, and in the classic
// style the monster sprite over it.
void beginEncounterFrame();
// The location picture and the status header.
void beginLocationFrame();
