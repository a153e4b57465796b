// The full-screen automap.
#pragma once

// The 32-by-32 quarter of the map that holds the player, with the legend.
void drawAutomap();
// The full-screen automap, until SPACE, RETURN, M or ESC.
void runAutomapScreen();
