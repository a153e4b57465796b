// Which renderer names count as a software rasteriser.
#include <gtest/gtest.h>

#include "platform/texture_filtering.h"

namespace {

// Renderer names are matched by substring and regardless of case. "swrast" inside a longer name
// counts, and "LLVM" inside another vendor's string does not. Empty and null names are not
// software.
TEST(TextureFiltering, SoftwareRasterisersAreKnownByTheirRendererName) {
    struct Case {
        const char* renderer;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"LLVMPIPE", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"virgl", false},
        {"", false},
        {nullptr, false},
    };
    // A null renderer is printed as "(no renderer)", because streaming a null `char*` is
    // undefined.
    for (const Case& c : cases) {
        EXPECT_EQ(isSoftwareRenderer(c.renderer), c.software)
            << (c.renderer == nullptr ? "(no renderer)" : c.renderer);
    }
}

} // namespace
