// The game's pictures decoded without SFML: PNG files as our generators
// write them (RGB or RGBA, 8 bits a channel, not interlaced). Anything else,
// and any damage, is refused.
#pragma once

#include <string>

#include "platform/picture.h"

// The picture the bytes hold, as RGBA pixels; false, leaving the image
// empty, for what is no such PNG file or is damaged.
bool decodePng(const std::string& bytes, Image& image);
