#include "shell/game_frames.h"

#include <SFML/OpenGL.hpp>
#include <cstdint>

#include "encounters/encounter_animation.h"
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

void beginEncounterFrame() {
    advanceEncounterAnimation();
    encounterSprite.setTexture(encounterSheetTexture);
    setEncounterSheetFrame(encounterAnimFrame);
    if (encounterAnimOffsetX == 0 && encounterAnimOffsetY == 0) {
        encounterSprite.setPosition(static_cast<float>(windowWidth / 2 - 32),
                                    static_cast<float>(viewTop + viewHeight - 130));
    } else {
        // The offsets place the sprite in a 640-pixel layout; a wider window
        // shifts them by its margin so the monster stays in the view.
        encounterSprite.setPosition(
            static_cast<float>((windowWidth - 640) / 2 + 2 * encounterAnimOffsetX),
            static_cast<float>(viewTop + 2 * encounterAnimOffsetY));
    }
    beginMazeFrame();
    if (displayMode == DisplayMode::classicArt) {
        gameWindow.draw(encounterSprite);
    }
}

void beginLocationFrame() {
    clearScreenRecord();
    closeFrame2dDrawing();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    openFrame2dDrawing();
    gameWindow.draw(locationPictureSprite);
    drawStatusHeader();
}
