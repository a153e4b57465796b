#include "platform/sfml/picture_textures.h"

#include <map>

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

} // namespace

sf::Texture& ownTexture(std::int32_t& id) {
    if (id == 0) {
        id = ++lastId;
        textures()[id] = new sf::Texture;
    }
    return *textures()[id];
}

void releaseTexture(std::int32_t& id) {
    const auto found = textures().find(id);
    if (found != textures().end()) {
        delete found->second;
        textures().erase(found);
    }
    id = 0;
}

const sf::Texture& textureOf(const Picture& picture) {
    const auto found = textures().find(picture.handle());
    return found == textures().end() ? noTexture() : *found->second;
}
