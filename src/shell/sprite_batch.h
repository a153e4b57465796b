// Sprites gathered into one batch of triangles: the same two triangles and
// texels a sprite draws, so one draw call gives the picture of many.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/picture.h"

// The part of a sheet rectangle that has any visible texel, read as the
// texture samples it (clamped at the edges). Blending leaves the screen as
// it was under a transparent texel, so drawing only this part changes no
// pixel. Empty (width 0) when nothing is visible; the whole rectangle when
// the image holds nothing to read.
inline PixelRect visiblePart(const Image& sheet, const PixelRect& rect) {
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
        return PixelRect(rect.left, rect.top, 0, 0);
    }
    return PixelRect(left, top, right - left, bottom - top);
}

// Appends the sprite of sheet rectangle `rect` at (x, y), or of its part
// `part` at the same place on screen.
inline void appendSprite(std::vector<SpriteVertex>& vertices, float x, float y,
                         const PixelRect& rect, const PixelRect& part, Colour colour) {
    if (part.width <= 0 || part.height <= 0) {
        return;
    }
    const float px = x + static_cast<float>(part.left - rect.left);
    const float py = y + static_cast<float>(part.top - rect.top);
    const float w = static_cast<float>(part.width);
    const float h = static_cast<float>(part.height);
    const float left = static_cast<float>(part.left);
    const float top = static_cast<float>(part.top);
    const SpriteVertex corners[4] = {
        {Point2(px, py), colour, Point2(left, top)},
        {Point2(px, py + h), colour, Point2(left, top + h)},
        {Point2(px + w, py), colour, Point2(left + w, top)},
        {Point2(px + w, py + h), colour, Point2(left + w, top + h)},
    };
    // The sprite's strip 0-1-2-3 as two triangles.
    for (int i : {0, 1, 2, 2, 1, 3}) {
        vertices.push_back(corners[i]);
    }
}
