// How the wall textures are filtered on the OpenGL driver in use.
#pragma once

// Anisotropic filtering on a graphics card.
constexpr float hardwareAnisotropy = 8.0f;
// A software rasteriser emulates anisotropy per pixel at many times the
// cost of the whole frame; it samples trilinear only, biased a little
// toward the sharper mipmap so the oblique floor does not blur.
constexpr float softwareLodBias = -0.5f;

// True when the GL_RENDERER string names one of Mesa's software
// rasterisers (llvmpipe, softpipe, swrast); a missing string is taken as
// hardware.
bool isSoftwareRenderer(const char* renderer);
