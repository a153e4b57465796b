// Sprites gathered into one vertex array: the same two triangles and texels
// a sf::Sprite draws, so one draw call gives the picture of many.
#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <algorithm>

// The part of a sheet rectangle that has any visible texel, read as the
// texture samples it (clamped at the edges). Blending leaves the screen as
// it was under a transparent texel, so drawing only this part changes no
// pixel. Empty (width 0) when nothing is visible; the whole rectangle when
// the image holds nothing to read.
inline sf::IntRect visiblePart(const sf::Image& sheet, const sf::IntRect& rect) {
    const int width = static_cast<int>(sheet.getSize().x);
    const int height = static_cast<int>(sheet.getSize().y);
    if (width == 0 || height == 0) {
        return rect;
    }
    int left = rect.left + rect.width;
    int top = rect.top + rect.height;
    int right = rect.left;
    int bottom = rect.top;
    for (int y = rect.top; y < rect.top + rect.height; ++y) {
        for (int x = rect.left; x < rect.left + rect.width; ++x) {
            const unsigned sx = static_cast<unsigned>(std::clamp(x, 0, width - 1));
            const unsigned sy = static_cast<unsigned>(std::clamp(y, 0, height - 1));
            if (sheet.getPixel(sx, sy).a != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    if (right <= left || bottom <= top) {
        return sf::IntRect(rect.left, rect.top, 0, 0);
    }
    return sf::IntRect(left, top, right - left, bottom - top);
}

// Appends the sprite of sheet rectangle `rect` at (x, y), or of its part
// `part` at the same place on screen.
inline void appendSprite(sf::VertexArray& vertices, float x, float y, const sf::IntRect& rect,
                         const sf::IntRect& part, sf::Color colour) {
    if (part.width <= 0 || part.height <= 0) {
        return;
    }
    const float px = x + static_cast<float>(part.left - rect.left);
    const float py = y + static_cast<float>(part.top - rect.top);
    const float w = static_cast<float>(part.width);
    const float h = static_cast<float>(part.height);
    const float left = static_cast<float>(part.left);
    const float top = static_cast<float>(part.top);
    const sf::Vertex corners[4] = {
        sf::Vertex(sf::Vector2f(px, py), colour, sf::Vector2f(left, top)),
        sf::Vertex(sf::Vector2f(px, py + h), colour, sf::Vector2f(left, top + h)),
        sf::Vertex(sf::Vector2f(px + w, py), colour, sf::Vector2f(left + w, top)),
        sf::Vertex(sf::Vector2f(px + w, py + h), colour, sf::Vector2f(left + w, top + h)),
    };
    // The sprite's strip 0-1-2-3 as two triangles.
    for (int i : {0, 1, 2, 2, 1, 3}) {
        vertices.append(corners[i]);
    }
}
