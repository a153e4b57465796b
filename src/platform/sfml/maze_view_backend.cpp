// The maze view's wall textures in OpenGL: mipmapped, and filtered as the
// renderer's rule gives for the driver.
#include "platform/maze_view_backend.h"

#include <GL/glu.h>
#include <SFML/OpenGL.hpp>
#include <algorithm>
#include <cstring>

#include "platform/frame_recording.h"
#include "platform/texture_filtering.h"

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

std::uint32_t makeWallTexture(const Image* picture) {
    noteDrawingInputsChange();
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

void freeWallTexture(std::uint32_t texture) {
    noteDrawingInputsChange();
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
