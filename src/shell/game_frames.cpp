/*
 * Starts a location frame: empties the screen record, clears the window outside the 2D phase, then
 * draws the picture and the status header.
 */
#include "shell/game_frames.h"

#include "platform/window_backend.h"
#include "shell/location_pictures.h"
#include "shell/screen_record.h"
#include "shell/status_header.h"
#include "shell/window.h"

void beginLocationFrame() {
    clearScreenRecord();
    closeFrame2dDrawing();
    clearWindowColour();
    openFrame2dDrawing();
    drawSprite(locationPictureSprite);
    drawStatusHeader();
}
