/*
 * Animates the encounter monster by walking a fixed table of steps; each step names a sheet frame,
 * a place offset and how many frames it lasts. The range of steps to play comes in through
 * encounterAnimFirstStep and encounterAnimLastStep, and setting encounterAnimRestart starts it
 * over at the first step. advanceEncounterAnimation is called once per frame. It counts the
 * current step down in encounterAnimCountdown and, when the count runs out, moves to the next
 * step, wrapping inside the range. The shown row is copied into the offset and frame globals that
 * the frame code draws from.
 */
#include "encounters/encounter_animation.h"

// clang-format off
const AnimationStepRecord encounterAnimationSteps[encounterAnimationStepCount + 1] = {
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 0,   .frames = 12},  // 0
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 1,   .frames = 12},  // 1
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 2,   .frames = 12},  // 2
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 3,   .frames = 111}, // 3
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 3,   .frames = 111}, // 4
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 6,   .frames = 100}, // 5
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 7,   .frames = 36},  // 6
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 8,   .frames = 36},  // 7
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 9,   .frames = 48},  // 8
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 10,  .frames = 48},  // 9
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 11,  .frames = 32},  // 10
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 12,  .frames = 16},  // 11
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 13,  .frames = 16},  // 12
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 14,  .frames = 16},  // 13
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 15,  .frames = 16},  // 14
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 16,  .frames = 36},  // 15
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 17,  .frames = 100}, // 16
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 18,  .frames = 50},  // 17
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 19,  .frames = 50},  // 18
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 20,  .frames = 144}, // 19
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 21,  .frames = 144}, // 20
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 22,  .frames = 144}, // 21
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 23,  .frames = 144}, // 22
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 24,  .frames = 20},  // 23
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 25,  .frames = 18},  // 24
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 26,  .frames = 18},  // 25
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 27,  .frames = 18},  // 26
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 28,  .frames = 88},  // 27
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 29,  .frames = 88},  // 28
    {.offsetX = 154, .offsetY = 9,  .sheetFrame = 30,  .frames = 20},  // 29
    {.offsetX = 150, .offsetY = 11, .sheetFrame = 31,  .frames = 24},  // 30
    {.offsetX = 153, .offsetY = 13, .sheetFrame = 30,  .frames = 20},  // 31
    {.offsetX = 156, .offsetY = 11, .sheetFrame = 31,  .frames = 24},  // 32
    {.offsetX = 157, .offsetY = 10, .sheetFrame = 30,  .frames = 20},  // 33
    {.offsetX = 160, .offsetY = 9,  .sheetFrame = 31,  .frames = 24},  // 34
    {.offsetX = 159, .offsetY = 11, .sheetFrame = 30,  .frames = 20},  // 35
    {.offsetX = 157, .offsetY = 12, .sheetFrame = 31,  .frames = 24},  // 36
    {.offsetX = 154, .offsetY = 9,  .sheetFrame = 32,  .frames = 20},  // 37
    {.offsetX = 150, .offsetY = 11, .sheetFrame = 33,  .frames = 24},  // 38
    {.offsetX = 153, .offsetY = 13, .sheetFrame = 32,  .frames = 20},  // 39
    {.offsetX = 156, .offsetY = 11, .sheetFrame = 33,  .frames = 24},  // 40
    {.offsetX = 157, .offsetY = 10, .sheetFrame = 32,  .frames = 20},  // 41
    {.offsetX = 160, .offsetY = 9,  .sheetFrame = 33,  .frames = 24},  // 42
    {.offsetX = 159, .offsetY = 11, .sheetFrame = 32,  .frames = 20},  // 43
    {.offsetX = 157, .offsetY = 12, .sheetFrame = 33,  .frames = 24},  // 44
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 34,  .frames = 88},  // 45
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 35,  .frames = 88},  // 46
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 36,  .frames = 16},  // 47
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 37,  .frames = 16},  // 48
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 38,  .frames = 16},  // 49
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 39,  .frames = 16},  // 50
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 38,  .frames = 16},  // 51
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 40,  .frames = 42},  // 52
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 41,  .frames = 42},  // 53
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 43,  .frames = 20},  // 54
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 44,  .frames = 18},  // 55
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 45,  .frames = 18},  // 56
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 42,  .frames = 18},  // 57
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 46,  .frames = 35},  // 58
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 47,  .frames = 35},  // 59
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 48,  .frames = 35},  // 60
    {.offsetX = 156, .offsetY = 11, .sheetFrame = 49,  .frames = 42},  // 61
    {.offsetX = 155, .offsetY = 10, .sheetFrame = 49,  .frames = 42},  // 62
    {.offsetX = 155, .offsetY = 9,  .sheetFrame = 49,  .frames = 42},  // 63
    {.offsetX = 156, .offsetY = 10, .sheetFrame = 49,  .frames = 42},  // 64
    {.offsetX = 157, .offsetY = 11, .sheetFrame = 49,  .frames = 42},  // 65
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 50,  .frames = 22},  // 66
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 51,  .frames = 22},  // 67
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 52,  .frames = 22},  // 68
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 53,  .frames = 22},  // 69
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 54,  .frames = 40},  // 70
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 55,  .frames = 10},  // 71
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 56,  .frames = 56},  // 72
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 57,  .frames = 28},  // 73
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 58,  .frames = 33},  // 74
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 59,  .frames = 33},  // 75
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 60,  .frames = 64},  // 76
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 61,  .frames = 64},  // 77
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 62,  .frames = 10},  // 78
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 63,  .frames = 10},  // 79
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 64,  .frames = 10},  // 80
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 65,  .frames = 10},  // 81
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 66,  .frames = 10},  // 82
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 67,  .frames = 10},  // 83
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 68,  .frames = 56},  // 84
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 69,  .frames = 28},  // 85
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 70,  .frames = 40},  // 86
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 71,  .frames = 40},  // 87
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 72,  .frames = 40},  // 88
    {.offsetX = 157, .offsetY = 8,  .sheetFrame = 73,  .frames = 18},  // 89
    {.offsetX = 157, .offsetY = 8,  .sheetFrame = 74,  .frames = 19},  // 90
    {.offsetX = 157, .offsetY = 8,  .sheetFrame = 75,  .frames = 19},  // 91
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 76,  .frames = 100}, // 92
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 77,  .frames = 100}, // 93
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 78,  .frames = 32},  // 94
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 79,  .frames = 32},  // 95
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 80,  .frames = 32},  // 96
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 81,  .frames = 32},  // 97
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 82,  .frames = 32},  // 98
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 83,  .frames = 32},  // 99
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 84,  .frames = 18},  // 100
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 85,  .frames = 18},  // 101
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 86,  .frames = 10},  // 102
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 87,  .frames = 14},  // 103
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 88,  .frames = 32},  // 104
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 89,  .frames = 32},  // 105
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 90,  .frames = 32},  // 106
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 91,  .frames = 32},  // 107
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 92,  .frames = 32},  // 108
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 93,  .frames = 32},  // 109
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 94,  .frames = 32},  // 110
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 95,  .frames = 32},  // 111
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 96,  .frames = 32},  // 112
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 97,  .frames = 32},  // 113
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 98,  .frames = 32},  // 114
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 99,  .frames = 32},  // 115
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 100, .frames = 32},  // 116
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 101, .frames = 48},  // 117
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 102, .frames = 48},  // 118
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 101, .frames = 48},  // 119
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 102, .frames = 48},  // 120
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 103, .frames = 48},  // 121
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 102, .frames = 48},  // 122
    {.offsetX = 0,   .offsetY = 0,  .sheetFrame = 0,   .frames = 0},   // 123
};
// clang-format on

std::int32_t encounterAnimStep = 0;
// Frames the current step still has after the one being drawn; a call that finds it at 0 or below
// moves to the next step.
std::int32_t encounterAnimCountdown = 0;
// Copied from the shown step's row together with encounterAnimFrame; the frame code reads these
// rather than the table.
std::int32_t encounterAnimOffsetX = 0;
std::int32_t encounterAnimOffsetY = 0;
std::int32_t encounterAnimFrame = 0;
// Inclusive ends of the steps to cycle. They are read through the clamping helpers and never used
// directly as indexes.
std::int32_t encounterAnimFirstStep = 0;
std::int32_t encounterAnimLastStep = 0;
// Set to start the range over; the next advance clears it, so it acts only once.
bool encounterAnimRestart = false;

namespace {

// The range comes from the monster file, so it is kept inside the table's
// steps: the end row (0 frames) or rows past it are never shown.
std::int32_t firstStepInTable() {
    // Example: a first step of -5 becomes 0, and one of 200 becomes 122.
    if (encounterAnimFirstStep < 0) {
        return 0;
    }
    if (encounterAnimFirstStep >= encounterAnimationStepCount) {
        return encounterAnimationStepCount - 1;
    }
    return encounterAnimFirstStep;
}

std::int32_t lastStepInTable() {
    const std::int32_t first = firstStepInTable();
    // A last step below the first makes a range of the first step alone: first 29 with last 20
    // shows step 29 over and over.
    if (encounterAnimLastStep < first) {
        return first;
    }
    // Capped at 122 like the first step, so an end of 123 or more still stops at the last real
    // step.
    if (encounterAnimLastStep >= encounterAnimationStepCount) {
        return encounterAnimationStepCount - 1;
    }
    return encounterAnimLastStep;
}

// Makes the current step's row the one shown and returns its frame count.
std::int32_t showCurrentStep() {
    // encounterAnimStep must already lie in 0 to 122. Both callers set it from the clamped helpers
    // just before calling.
    const AnimationStepRecord& row = encounterAnimationSteps[encounterAnimStep];
    encounterAnimOffsetX = row.offsetX;
    encounterAnimOffsetY = row.offsetY;
    encounterAnimFrame = row.sheetFrame;
    // Every row from 0 to 122 lasts 10 frames or more, so a shown step always lasts at least one
    // call.
    return row.frames;
}

} // namespace

// Example: with range 29 to 44 and the flag set, the call shows step 29 (20 frames) and leaves 19.
// Nineteen more calls bring the count to 0, so step 29 is shown for 20 calls in all, and the next
// call moves to 30. After step 44 comes 45, which lies past the range, so play goes back to 29.
void advanceEncounterAnimation() {
    std::int32_t framesLeft = encounterAnimCountdown;
    // The restart runs before the countdown test. The first step's positive frame count then skips
    // the test, so that step is shown for its full length rather than passed over at once.
    if (encounterAnimRestart) {
        encounterAnimRestart = false;
        encounterAnimStep = firstStepInTable();
        framesLeft = showCurrentStep();
    }
    // A countdown still at 0, as at start, moves on at the first call.
    if (framesLeft <= 0) {
        ++encounterAnimStep;
        // A step outside the range (past its end, or left over from another
        // monster's range) goes back to the range's first step.
        if (encounterAnimStep < firstStepInTable() || encounterAnimStep > lastStepInTable()) {
            encounterAnimStep = firstStepInTable();
        }
        framesLeft = showCurrentStep();
    }
    // The frame being drawn now uses up one of the step's frames.
    encounterAnimCountdown = framesLeft - 1;
}
