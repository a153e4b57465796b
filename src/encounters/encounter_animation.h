// The animated monster sprite of the encounter screen: a fixed table of
// animation steps and the state that walks a monster's range of them, one
// frame at a time. A step lasts a count of frames, so the animation's speed
// follows the frame limit (framesPerSecond, shell/window.h).
#pragma once

#include <cstdint>

struct AnimationStepRecord {
    std::int32_t offsetX;    // in 2-pixel units; 0 with offsetY 0 is the standard place
    std::int32_t offsetY;    // in 2-pixel units below the top of the maze view
    std::int32_t sheetFrame; // frame of the encounter sheet
    std::int32_t frames;     // how many frames the step lasts
};

// Rows 0 to 122 are steps; one row of zeros follows them.
constexpr std::int32_t encounterAnimationStepCount = 123;
extern const AnimationStepRecord encounterAnimationSteps[encounterAnimationStepCount + 1];

extern std::int32_t encounterAnimStep;
extern std::int32_t encounterAnimCountdown;
extern std::int32_t encounterAnimOffsetX;
extern std::int32_t encounterAnimOffsetY;
extern std::int32_t encounterAnimFrame;
extern std::int32_t encounterAnimFirstStep;
extern std::int32_t encounterAnimLastStep;
extern bool encounterAnimRestart;

// One frame of the animation: restarts at the first step when the flag is
// set, otherwise counts the current step down and moves to the next step of
// the range (wrapping to the first) when it has run out.
void advanceEncounterAnimation();
