#include "shell/game_frames.h"

#include <SFML/OpenGL.hpp>

#include "shell/pictures.h"
#include "shell/screen_record.h"
#include "shell/status_header.h"
#include "shell/window.h"

void beginLocationFrame() {
    clearScreenRecord();
    closeFrame2dDrawing();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    openFrame2dDrawing();
    gameWindow.draw(locationPictureSprite);
    drawStatusHeader();
}
