// A window, context and textures without an X server, for the screen tests
// that read only the recorded screen text. Linked into their binary, these
// definitions stand in for SFML's own (the executable's symbols come first),
// as the scripted events stand in for the window's queue: nothing here opens a
// display or makes an OpenGL context current, so the game's own GL calls fall
// through to the library's no-op dispatch. Textures keep their pixels in
// memory, so sizes, load failures and sheets read back (the font's glyph
// widths, the mini-map's tiles) are what the real window would have.
#include <GL/glu.h>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Context.hpp>
#include <SFML/Window/GlResource.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <SFML/Window/Window.hpp>
#include <algorithm>
#include <map>

namespace {

// Never destroyed: global textures are destroyed at exit in any order.
std::map<unsigned int, sf::Image>& texturePixels() {
    static auto* pixels = new std::map<unsigned int, sf::Image>;
    return *pixels;
}

unsigned int nextTextureId = 1;
const sf::Window* openWindow = nullptr;

} // namespace

// GLU's mipmap builder reads the version of the current context, and there
// is none.
GLint gluBuild2DMipmaps(GLenum, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*) {
    return 0;
}

namespace sf {

GlResource::GlResource() {}
GlResource::~GlResource() {}
GlResource::TransientContextLock::TransientContextLock() {}
GlResource::TransientContextLock::~TransientContextLock() {}

Context::Context() : m_context(nullptr) {}
Context::~Context() {}

VideoMode VideoMode::getDesktopMode() {
    return VideoMode(1280, 1024, 24);
}

bool Window::isOpen() const {
    return openWindow == this;
}

void Window::create(VideoMode mode, const String&, Uint32, const ContextSettings&) {
    m_size = Vector2u(mode.width, mode.height);
    openWindow = this;
}

void Window::close() {
    if (openWindow == this) {
        openWindow = nullptr;
    }
}

void Window::display() {}

void RenderTarget::draw(const Drawable&, const RenderStates&) {}
void RenderTarget::pushGLStates() {}
void RenderTarget::popGLStates() {}

Texture::Texture()
    : m_size(0, 0), m_actualSize(0, 0), m_texture(0), m_isSmooth(false), m_sRgb(false),
      m_isRepeated(false), m_pixelsFlipped(false), m_fboAttachment(false), m_hasMipmap(false),
      m_cacheId(0) {}

Texture::~Texture() {
    texturePixels().erase(m_texture);
}

Texture& Texture::operator=(const Texture& right) {
    if (this != &right) {
        const auto found = texturePixels().find(right.m_texture);
        if (found == texturePixels().end()) {
            texturePixels().erase(m_texture);
            m_texture = 0;
        } else {
            const sf::Image copy = found->second;
            if (m_texture == 0) {
                m_texture = nextTextureId++;
            }
            texturePixels()[m_texture] = copy;
        }
        m_size = right.m_size;
        m_actualSize = right.m_actualSize;
        m_isSmooth = right.m_isSmooth;
    }
    return *this;
}

bool Texture::create(unsigned int width, unsigned int height) {
    if (width == 0 || height == 0) {
        return false;
    }
    if (m_texture == 0) {
        m_texture = nextTextureId++;
    }
    texturePixels()[m_texture].create(width, height, Color(0, 0, 0, 0));
    m_size = m_actualSize = Vector2u(width, height);
    return true;
}

bool Texture::loadFromImage(const Image& image, const IntRect& area) {
    const Vector2u full = image.getSize();
    IntRect rect = area;
    const bool whole = rect.width == 0 || rect.height == 0 ||
                       (rect.left <= 0 && rect.top <= 0 && rect.width >= static_cast<int>(full.x) &&
                        rect.height >= static_cast<int>(full.y));
    if (whole) {
        rect = IntRect(0, 0, static_cast<int>(full.x), static_cast<int>(full.y));
    } else {
        // As SFML does: the area is clipped to the image.
        rect.left = std::max(rect.left, 0);
        rect.top = std::max(rect.top, 0);
        rect.width = std::min(rect.width, static_cast<int>(full.x) - rect.left);
        rect.height = std::min(rect.height, static_cast<int>(full.y) - rect.top);
    }
    if (rect.width <= 0 || rect.height <= 0 ||
        !create(static_cast<unsigned>(rect.width), static_cast<unsigned>(rect.height))) {
        return false;
    }
    texturePixels()[m_texture].copy(image, 0, 0, rect);
    return true;
}

bool Texture::loadFromFile(const std::string& filename, const IntRect& area) {
    Image image;
    return image.loadFromFile(filename) && loadFromImage(image, area);
}

void Texture::update(const Window&) {}

void Texture::setSmooth(bool smooth) {
    m_isSmooth = smooth;
}

Image Texture::copyToImage() const {
    const auto found = texturePixels().find(m_texture);
    return found == texturePixels().end() ? Image() : found->second;
}

} // namespace sf
