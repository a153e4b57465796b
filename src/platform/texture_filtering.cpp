// Telling a software rasteriser from a graphics card by its renderer name.
#include "platform/texture_filtering.h"

#include <cctype>
#include <string>

namespace {

std::string lowerCase(const char* text) {
    std::string lower;
    for (const char* c = text; *c != '\0'; ++c) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    }
    return lower;
}

} // namespace

bool isSoftwareRenderer(const char* renderer) {
    if (renderer == nullptr) {
        return false;
    }
    const std::string name = lowerCase(renderer);
    // Mesa's classic swrast reports itself as "Software Rasterizer".
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (name.find(software) != std::string::npos) {
            return true;
        }
    }
    return false;
}
