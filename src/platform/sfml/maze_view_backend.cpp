// The maze view in OpenGL: the view's textured quads, batched by texture,
// the background behind them, and the wall textures.
#include "platform/maze_view_backend.h"
#include "platform/backend_drawing.h"

#include <GL/glu.h>
#include <SFML/OpenGL.hpp>
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/texture_filtering.h"
#include "platform/window_backend.h"

#ifndef GL_TEXTURE_MAX_ANISOTROPY_EXT
#define GL_TEXTURE_MAX_ANISOTROPY_EXT 0x84FE
#endif
#ifndef GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT
#define GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT 0x84FF
#endif
#ifndef GL_TEXTURE_LOD_BIAS
#define GL_TEXTURE_LOD_BIAS 0x8501
#endif

namespace {

const GLfloat fogColour[4] = {0.0f, 0.0f, 0.0f, 1.0f};
const GLint fogModes[3] = {GL_EXP, GL_EXP2, GL_LINEAR};
const int fogModeIndex = 1;

// The opaque quads of the view wait here and are drawn batched by texture,
// nearest first, so the driver takes a few large batches and hidden pixels
// fail the depth test early. The depth test makes the picture independent
// of their order; a see-through wall, drawn without it, first draws out
// everything queued before it.
struct QueuedQuadRecord {
    std::int32_t texture;
    float corners[4][5]; // s, t, x, y, z
};

// The queue keeps its room from view to view.
std::vector<QueuedQuadRecord> quadQueue;

// The view's textures and background, from beginMazeQuads.
const std::uint32_t* viewTextureNames = nullptr;
std::int32_t viewTextureCount = 0;
void (*viewBackground)() = nullptr;

bool isTextureNumber(std::int32_t number) {
    return number >= 0 && number < viewTextureCount;
}

void emitCorners(const float (&corners)[4][5]) {
    for (const float* c : corners) {
        glTexCoord2f(c[0], c[1]);
        glVertex3f(c[2], c[3], c[4]);
    }
}

void drawQueuedQuads() {
    static std::vector<bool> used;
    used.assign(static_cast<std::size_t>(viewTextureCount), false);
    for (const QueuedQuadRecord& quad : quadQueue) {
        used[static_cast<std::size_t>(quad.texture)] = true;
    }
    for (std::int32_t texture = 0; texture < viewTextureCount; ++texture) {
        if (!used[static_cast<std::size_t>(texture)]) {
            continue;
        }
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(viewTextureNames[texture]));
        glBegin(GL_QUADS);
        for (auto quad = quadQueue.rbegin(); quad != quadQueue.rend(); ++quad) {
            if (quad->texture == texture) {
                emitCorners(quad->corners);
            }
        }
        glEnd();
    }
    quadQueue.clear();
}

// The background fills only what the view leaves uncovered: it is drawn at
// the far depth with a less-or-equal test once the opaque surfaces lie in
// the depth buffer, before the first see-through wall (which writes no
// depth and must blend over it), so the picture is the one a background
// drawn first would give.
bool backgroundDue = false;

void drawBackgroundBehindView() {
    if (!backgroundDue) {
        return;
    }
    backgroundDue = false;
    backend::saveWindowStates();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDepthRange(1.0, 1.0);
    // Its eye distance is 0, where fog would leave it unchanged anyway.
    glDisable(GL_FOG);
    if (viewBackground != nullptr) {
        viewBackground();
    }
    backend::restoreWindowStates();
}

std::int32_t texturesHeld = 0;

float anisotropyLimit() {
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (extensions == nullptr ||
        std::strstr(extensions, "GL_EXT_texture_filter_anisotropic") == nullptr) {
        return 0.0f;
    }
    GLfloat limit = 0.0f;
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &limit);
    return limit;
}

} // namespace

void backend::clearMazeFrame() {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void backend::beginMazeQuads(MazeFog fog, const std::uint32_t* textureNames,
                             std::int32_t textureCount, void (*drawBackground)()) {
    viewTextureNames = textureNames;
    viewTextureCount = textureNames != nullptr ? std::max(textureCount, 0) : 0;
    viewBackground = drawBackground;
    // The walls give their texture coordinates in texture units. 2D drawing
    // done outside a frame's pushed states leaves SFML's pixel-scaled texture
    // matrix behind, which would shrink every wall to one texel.
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glFogi(GL_FOG_MODE, fogModes[fogModeIndex]);
    glFogfv(GL_FOG_COLOR, fogColour);
    glFogf(GL_FOG_DENSITY, 0.2f);
    glHint(GL_FOG_HINT, GL_DONT_CARE);
    glFogf(GL_FOG_START, 1.0f);
    glFogf(GL_FOG_END, 5.0f);
    if (fog == MazeFog::on) {
        glEnable(GL_FOG);
    } else if (fog == MazeFog::off) {
        glDisable(GL_FOG);
    }
    // The pictures are shown in their own colours.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    quadQueue.clear();
    backgroundDue = true;
}

void backend::queueMazeQuad(std::int32_t texture, const float (&corners)[4][5]) {
    if (!isTextureNumber(texture)) {
        return;
    }
    QueuedQuadRecord& quad = quadQueue.emplace_back();
    quad.texture = texture;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 5; ++j) {
            quad.corners[i][j] = corners[i][j];
        }
    }
}

void backend::drawSeeThroughQuad(std::int32_t texture, const float (&corners)[4][5]) {
    if (!isTextureNumber(texture)) {
        return;
    }
    drawQueuedQuads();
    drawBackgroundBehindView();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(viewTextureNames[texture]));
    glBegin(GL_QUADS);
    emitCorners(corners);
    glEnd();
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}

void backend::finishMazeQuads() {
    drawQueuedQuads();
    drawBackgroundBehindView();
}

std::uint32_t backend::makeWallTexture(const Image* picture) {
    const bool software =
        isSoftwareRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    const float anisotropy = software ? 0.0f : std::min(anisotropyLimit(), hardwareAnisotropy);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    if (picture != nullptr && picture->size.x > 0 && picture->size.y > 0) {
        gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, static_cast<GLint>(picture->size.x),
                          static_cast<GLint>(picture->size.y), GL_RGBA, GL_UNSIGNED_BYTE,
                          picture->pixels.data());
    } else {
        // A picture that cannot be read still gets a plain grey texture, so
        // the surfaces that use it stay solid instead of showing what lies
        // behind.
        const unsigned char grey[4] = {128, 128, 128, 255};
        gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, grey);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    if (anisotropy > 0.0f) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
    }
    if (software) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, softwareLodBias);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    ++texturesHeld;
    return name;
}

void backend::freeWallTexture(std::uint32_t texture) {
    if (texture == 0) {
        return;
    }
    const GLuint name = texture;
    glDeleteTextures(1, &name);
    --texturesHeld;
}

std::int32_t wallTexturesHeld() {
    return texturesHeld;
}
