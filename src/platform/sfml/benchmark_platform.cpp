/*
 * Gives the frame benchmark its extra platform calls: window placement and closing, the driver's
 * name, a wait for drawing, and the floor scene kept in one OpenGL display list. Each call that
 * changes the viewport or texture filtering first calls noteDrawingInputsChange, so what was
 * recorded before is drawn with the old state.
 */
#include "platform/sfml/benchmark_platform.h"
#include "platform/frame_recording.h"

#include <SFML/OpenGL.hpp>
#include <cstddef>

#include "platform/sfml/sfml_window.h"

#ifndef GL_TEXTURE_MAX_ANISOTROPY_EXT
#define GL_TEXTURE_MAX_ANISOTROPY_EXT 0x84FE
#endif

namespace {

// The floor scene's display list: 0 until the first recordFloorScene makes it, then reused, each
// recording replacing the one before.
GLuint floorList = 0;

std::string driverString(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text == nullptr ? "" : reinterpret_cast<const char*>(text);
}

} // namespace

void moveWindowToScreenCorner() {
    gameWindow().setPosition(sf::Vector2i(0, 0));
}

void closeGameWindow() {
    gameWindow().close();
}

std::string graphicsDriverName() {
    return driverString(GL_RENDERER) + ", " + driverString(GL_VERSION);
}

void finishDrawing() {
    glFinish();
}

void useFullWindowViewport(std::int32_t width, std::int32_t height) {
    noteDrawingInputsChange();
    glViewport(0, 0, width, height);
}

void recordFloorScene(void (*draw)()) {
    if (floorList == 0) {
        floorList = glGenLists(1);
    }
    // Draws out calls recorded before draw, so they reach the window and not the list.
    drawRecordedCallsNow();
    // The view's calls are recorded: drawn out inside the list, they go
    // into it instead of the window.
    glNewList(floorList, GL_COMPILE);
    draw();
    drawRecordedCallsNow();
    glEndList();
    // The view's calls now live in the list, so the record is forgotten and the frame's end does
    // not draw them again.
    dropRecordedFrame();
}

void replayFloorScene() {
    glCallList(floorList);
}

std::vector<float> useTrilinearOnly(const std::uint32_t* textures, std::int32_t count) {
    noteDrawingInputsChange();
    // One saved value a texture; it stays 0 where the driver refuses the query.
    std::vector<float> saved(static_cast<std::size_t>(count), 0.0f);
    for (std::size_t i = 0; i < saved.size(); ++i) {
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, &saved[i]);
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 1.0f);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glGetError(); // a driver without the extension refuses the parameter
    return saved;
}

void restoreAnisotropy(const std::uint32_t* textures, const std::vector<float>& saved) {
    noteDrawingInputsChange();
    for (std::size_t i = 0; i < saved.size(); ++i) {
        // A 0 left by a refused query is below 1, so that texture is skipped.
        if (saved[i] >= 1.0f) {
            glBindTexture(GL_TEXTURE_2D, textures[i]);
            glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, saved[i]);
        }
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glGetError();
}
