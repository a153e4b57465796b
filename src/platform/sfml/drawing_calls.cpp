// What the SFML window draws as a recorded frame is drawn out: the clears
// and the 2D states, sprites, triangles and panels through SFML's 2D
// drawing, and the maze view in OpenGL, its textured quads batched by
// texture with the background behind them.
#include "platform/drawing_calls.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <SFML/OpenGL.hpp>
#include <algorithm>
#include <vector>

#include "platform/picture.h"
#include "platform/sfml/picture_textures.h"
#include "platform/sfml/sfml_window.h"

// --- the window ---------------------------------------------------------

void backend::clearWindowColour() {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void backend::clearWindowColourAndDepth() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void backend::saveWindowStates() {
    gameWindow().pushGLStates();
}

void backend::restoreWindowStates() {
    gameWindow().popGLStates();
}

// --- the drawers --------------------------------------------------------

namespace {

sf::Color sfmlColour(const Colour& c) {
    return sf::Color(c.r, c.g, c.b, c.a);
}

} // namespace

void backend::drawSprite(const Sprite& sprite) {
    if (sprite.getTexture() == nullptr) {
        return;
    }
    const PixelRect& r = sprite.getTextureRect();
    sf::Sprite drawn(textureOf(*sprite.getTexture()),
                     sf::IntRect(sf::Vector2i(r.left, r.top), sf::Vector2i(r.width, r.height)));
    drawn.setPosition(sf::Vector2f(sprite.getPosition().x, sprite.getPosition().y));
    drawn.setScale(sf::Vector2f(sprite.getScale().x, sprite.getScale().y));
    drawn.setColor(sfmlColour(sprite.getColour()));
    gameWindow().draw(drawn);
}

void backend::drawTriangles(const std::vector<SpriteVertex>& vertices, const Picture& picture) {
    if (vertices.empty()) {
        return;
    }
    sf::VertexArray drawn(sf::PrimitiveType::Triangles, vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const SpriteVertex& v = vertices[i];
        drawn[i] = sf::Vertex{sf::Vector2f(v.position.x, v.position.y), sfmlColour(v.colour),
                              sf::Vector2f(v.texel.x, v.texel.y)};
    }
    sf::RenderStates states;
    states.texture = &textureOf(picture);
    gameWindow().draw(drawn, states);
}

void backend::drawPanel(float left, float top, float width, float height, Colour fill,
                        Colour outline, float outlineThickness) {
    sf::RectangleShape panel(sf::Vector2f(width, height));
    panel.setPosition(sf::Vector2f(left, top));
    panel.setFillColor(sfmlColour(fill));
    panel.setOutlineColor(sfmlColour(outline));
    panel.setOutlineThickness(outlineThickness);
    gameWindow().draw(panel);
}

// --- the maze view ------------------------------------------------------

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

void emitCorners(const MazeQuadCorners& corners) {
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

void backend::queueMazeQuad(std::int32_t texture, const MazeQuadCorners& corners) {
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

void backend::drawSeeThroughQuad(std::int32_t texture, const MazeQuadCorners& corners) {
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
