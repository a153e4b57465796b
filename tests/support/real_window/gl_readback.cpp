/*
 * Reads back from a real OpenGL context what the pixel tests check, and sets the few states they
 * change before a frame. Every read first calls drawRecordedCallsNow, so calls the frame has
 * recorded but not yet issued reach GL before the query. Every state set calls
 * noteDrawingInputsChange before touching GL. Functions that bind a texture to look at it bind 0
 * again before returning.
 */
#include "support/real_window/gl_readback.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/frame_recording.h"
#include "platform/sfml/sfml_errors.h"
#include "shell/settings.h"

namespace gl_readback {

namespace {

// The value starts at -1, so a query that writes nothing reads as -1 and matches none of the GL
// constants the callers compare against.
GLint integerState(GLenum name) {
    GLint value = -1;
    glGetIntegerv(name, &value);
    return value;
}

} // namespace

// Rows are area.width * 4 bytes, so a row of RGBA bytes is always a multiple of four and fits GL's
// default pack alignment.
Image readWindowPixels(const PixelRect& area) {
    drawRecordedCallsNow();
    const std::size_t row = static_cast<std::size_t>(area.width) * 4;
    std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(area.height));
    // GL counts rows from the window's bottom edge.
    glReadPixels(area.left, windowHeight - area.top - area.height, area.width, area.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data());
    Image image;
    image.size = {static_cast<std::uint32_t>(area.width), static_cast<std::uint32_t>(area.height)};
    // glReadPixels fills the buffer bottom row first; copying rows from the last to the first
    // turns it top row first.
    for (int y = area.height - 1; y >= 0; --y) {
        const auto first = pixels.begin() + static_cast<std::ptrdiff_t>(row * y);
        image.pixels.insert(image.pixels.end(), first, first + static_cast<std::ptrdiff_t>(row));
    }
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) {
        image.pixels[alpha] = 255;
    }
    return image;
}

void useFullWindowViewport() {
    noteDrawingInputsChange();
    glViewport(0, 0, windowWidth, windowHeight);
}

void setClearGrey(float grey) {
    noteDrawingInputsChange();
    glClearColor(grey, grey, grey, 1.0f);
}

void setFog(bool on) {
    noteDrawingInputsChange();
    on ? glEnable(GL_FOG) : glDisable(GL_FOG);
}

// Only the projection and viewport are read; surfaceAt treats points as already in view
// coordinates.
ViewProjection readViewProjection() {
    drawRecordedCallsNow();
    ViewProjection view{};
    glGetDoublev(GL_PROJECTION_MATRIX, view.projection);
    glGetIntegerv(GL_VIEWPORT, view.viewport);
    return view;
}

// The point is projected with an identity modelview, floored to its pixel, and that pixel's centre
// is unprojected at the stored depth. For example, wx 320.7 reads pixel 320 and unprojects at
// 320.5.
std::optional<WorldPoint> surfaceAt(const ViewProjection& view, float x, float y, float z) {
    drawRecordedCallsNow();
    const GLdouble identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    GLdouble wx = 0;
    GLdouble wy = 0;
    GLdouble wz = 0;
    gluProject(x, y, z, identity, view.projection, view.viewport, &wx, &wy, &wz);
    const GLint px = static_cast<GLint>(std::floor(wx));
    const GLint py = static_cast<GLint>(std::floor(wy));
    GLfloat depth = 1.0f;
    glReadPixels(px, py, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    // A depth of 1 is the far plane a clear leaves, so nothing was drawn at that pixel.
    if (depth >= 1.0f) {
        return std::nullopt;
    }
    GLdouble ox = 0;
    GLdouble oy = 0;
    GLdouble oz = 0;
    gluUnProject(px + 0.5, py + 0.5, depth, identity, view.projection, view.viewport, &ox, &oy,
                 &oz);
    return WorldPoint{static_cast<float>(ox), static_cast<float>(oy), static_cast<float>(oz)};
}

// depthRange is preset to -1 so a query that writes nothing shows up as an impossible range.
FogAndDepthState readFogAndDepthState() {
    drawRecordedCallsNow();
    FogAndDepthState state{};
    state.fog = glIsEnabled(GL_FOG) == GL_TRUE;
    state.squaredExponentialFog = integerState(GL_FOG_MODE) == GL_EXP2;
    state.depthTest = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
    state.blending = glIsEnabled(GL_BLEND) == GL_TRUE;
    state.depthTestLess = integerState(GL_DEPTH_FUNC) == GL_LESS;
    GLboolean depthWrites = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    state.depthWrites = depthWrites == GL_TRUE;
    state.depthRange[0] = -1.0f;
    state.depthRange[1] = -1.0f;
    glGetFloatv(GL_DEPTH_RANGE, state.depthRange);
    return state;
}

const char* rendererName() {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

std::optional<float> anisotropyLimit() {
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // The extension list is searched as one string for the extension's name.
    if (extensions == nullptr ||
        std::string(extensions).find("GL_EXT_texture_filter_anisotropic") == std::string::npos) {
        return std::nullopt;
    }
    GLfloat limit = 1.0f;
    glGetFloatv(0x84FF /* GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT */, &limit);
    return limit;
}

TextureFiltering readTextureFiltering(std::uint32_t texture) {
    drawRecordedCallsNow();
    TextureFiltering filtering{};
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint minFilter = 0;
    GLfloat bias = 1.0f;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, &bias);
    filtering.trilinear = minFilter == GL_LINEAR_MIPMAP_LINEAR;
    filtering.lodBias = bias;
    // Without the extension, anisotropy stays an empty optional rather than a zero.
    if (anisotropyLimit().has_value()) {
        GLfloat anisotropy = 0.0f;
        glGetTexParameterfv(GL_TEXTURE_2D, 0x84FE /* GL_TEXTURE_MAX_ANISOTROPY_EXT */, &anisotropy);
        filtering.anisotropy = anisotropy;
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    return filtering;
}

std::vector<Image> readTextureLevels(std::uint32_t texture) {
    drawRecordedCallsNow();
    std::vector<Image> levels;
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The loop stops at the first level that reports no size, or right after the 1 x 1 level. For
    // example, an 8 x 4 texture yields 8 x 4, 4 x 2, 2 x 1 and 1 x 1.
    for (GLint level = 0;; ++level) {
        GLint width = 0;
        GLint height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &height);
        if (width <= 0 || height <= 0) {
            break;
        }
        Image image;
        image.size = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
        // Four bytes per pixel with pack alignment 1 gives exactly the tight RGBA layout Image
        // holds.
        image.pixels.resize(4u * image.size.x * image.size.y);
        glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        levels.push_back(std::move(image));
        if (width == 1 && height == 1) {
            break;
        }
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    return levels;
}

// The order matches StateStackDepths: attributes, client attributes, modelview, projection.
StateStackDepths readStateStackDepths() {
    drawRecordedCallsNow();
    return {integerState(GL_ATTRIB_STACK_DEPTH), integerState(GL_CLIENT_ATTRIB_STACK_DEPTH),
            integerState(GL_MODELVIEW_STACK_DEPTH), integerState(GL_PROJECTION_STACK_DEPTH)};
}

std::string takeGlFailures() {
    drawRecordedCallsNow();
    std::string text = takeLibraryReports();
    // GL may hold several error flags at once, so glGetError is called until it returns
    // GL_NO_ERROR. Each code is written in decimal, for example GL_INVALID_ENUM as 1280.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        text += "glGetError " + std::to_string(error) + "\n";
    }
    return text;
}

} // namespace gl_readback
