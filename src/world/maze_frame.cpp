/*
 * Draws one maze frame in a fixed order: first the 3D view, then the 2D header, compass and
 * mini-map, and then the text panel, which appears only in the full-view style and never during an
 * encounter.
 */
#include "world/maze_frame.h"

#include "shell/pictures.h"
#include "shell/screen_record.h"
#include "shell/settings.h"
#include "shell/status_header.h"
#include "shell/window.h"
#include "world/maze_renderer.h"
#include "world/mini_map.h"
#include "world/player_record.h"

void beginMazeFrame() {
    clearScreenRecord();
    renderMazeFrame();
    drawStatusHeader();
    drawCompass();
    drawMiniMap();
    if (displayMode == DisplayMode::newArtFullView && player.screenMode != ScreenMode::encounter) {
        drawFullViewTextPanel();
    }
}
