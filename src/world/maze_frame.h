// The maze's frame starter: the world's view under the shell's header.
#pragma once

// The maze view, status header, compass, mini-map and, in the full-view
// style, the translucent text panel. Leaves the window in the 2D phase that
// presentFrame closes.
void beginMazeFrame();
