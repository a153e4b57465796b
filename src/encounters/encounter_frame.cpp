#include "encounters/encounter_frame.h"

#include "encounters/encounter_animation.h"
#include "shell/pictures.h"
#include "shell/settings.h"
#include "shell/window.h"
#include "world/game_types.h"
#include "world/maze_frame.h"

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
    // The maze frame leaves the full view's panel to the encounter: laid
    // here, it lies under every text an encounter screen draws.
    drawFullViewTextPanel();
    if (displayMode == DisplayMode::classicArt) {
        drawSprite(encounterSprite);
    }
}
