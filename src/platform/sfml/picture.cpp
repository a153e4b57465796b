// Pictures as SFML textures, and the drawers over the SFML window.
#include "platform/picture.h"
#include "platform/backend_drawing.h"
#include "platform/frame_recording.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <map>

#include "platform/sfml/sfml_compat.h"
#include "platform/sfml/sfml_errors.h"
#include "platform/sfml/sfml_images.h"
#include "platform/sfml/sfml_window.h"

namespace {

// Never destroyed: global pictures are destroyed at exit in any order.
std::map<std::int32_t, sf::Texture*>& textures() {
    static auto* held = new std::map<std::int32_t, sf::Texture*>;
    return *held;
}

std::int32_t lastId = 0;

// What a picture that was never loaded shows: nothing.
const sf::Texture& noTexture() {
    static const auto* none = new sf::Texture;
    return *none;
}

const sf::Texture& textureOf(const Picture& picture) {
    const auto found = textures().find(picture.handle());
    return found == textures().end() ? noTexture() : *found->second;
}

sf::Color sfmlColour(const Colour& c) {
    return sf::Color(c.r, c.g, c.b, c.a);
}

} // namespace

// The texture of a picture, made on first use.
static sf::Texture& ownTexture(std::int32_t& id) {
    if (id == 0) {
        id = ++lastId;
        textures()[id] = new sf::Texture;
    }
    return *textures()[id];
}

static void releaseTexture(std::int32_t& id) {
    const auto found = textures().find(id);
    if (found != textures().end()) {
        delete found->second;
        textures().erase(found);
    }
    id = 0;
}

Picture::~Picture() {
    notePictureGone();
    releaseTexture(id);
}

bool Picture::loadFromFile(const std::string& path) {
    noteDrawingInputsChange();
    // SFML keeps the texture as it was when the bytes do not decode.
    return decodeWithSfml(path, [this](const std::string& bytes) {
        return ownTexture(id).loadFromMemory(bytes.data(), bytes.size());
    });
}

bool Picture::loadFromImage(const Image& image) {
    noteDrawingInputsChange();
    if (image.size.x == 0 || image.size.y == 0) {
        return false;
    }
    const sf::Image copy =
        sfml_compat::imageOfPixels({image.size.x, image.size.y}, image.pixels.data());
    return ownTexture(id).loadFromImage(copy);
}

void Picture::clear() {
    noteDrawingInputsChange();
    releaseTexture(id);
}

PictureSize Picture::getSize() const {
    const sf::Vector2u size = textureOf(*this).getSize();
    return {size.x, size.y};
}

void Picture::setSmooth(bool smooth) {
    noteDrawingInputsChange();
    ownTexture(id).setSmooth(smooth);
}

bool Picture::isSmooth() const {
    return textureOf(*this).isSmooth();
}

Image Picture::copyToImage() const {
    return imageOf(textureOf(*this).copyToImage());
}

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
