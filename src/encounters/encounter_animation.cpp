#include "encounters/encounter_animation.h"

const AnimationStepRecord encounterAnimationSteps[encounterAnimationStepCount + 1] = {
    {0, 0, 0, 12},     // 0
    {0, 0, 1, 12},     // 1
    {0, 0, 2, 12},     // 2
    {0, 0, 3, 111},    // 3
    {0, 0, 3, 111},    // 4
    {0, 0, 6, 100},    // 5
    {0, 0, 7, 36},     // 6
    {0, 0, 8, 36},     // 7
    {0, 0, 9, 48},     // 8
    {0, 0, 10, 48},    // 9
    {0, 0, 11, 32},    // 10
    {0, 0, 12, 16},    // 11
    {0, 0, 13, 16},    // 12
    {0, 0, 14, 16},    // 13
    {0, 0, 15, 16},    // 14
    {0, 0, 16, 36},    // 15
    {0, 0, 17, 100},   // 16
    {0, 0, 18, 50},    // 17
    {0, 0, 19, 50},    // 18
    {0, 0, 20, 144},   // 19
    {0, 0, 21, 144},   // 20
    {0, 0, 22, 144},   // 21
    {0, 0, 23, 144},   // 22
    {0, 0, 24, 20},    // 23
    {0, 0, 25, 18},    // 24
    {0, 0, 26, 18},    // 25
    {0, 0, 27, 18},    // 26
    {0, 0, 28, 88},    // 27
    {0, 0, 29, 88},    // 28
    {154, 9, 30, 20},  // 29
    {150, 11, 31, 24}, // 30
    {153, 13, 30, 20}, // 31
    {156, 11, 31, 24}, // 32
    {157, 10, 30, 20}, // 33
    {160, 9, 31, 24},  // 34
    {159, 11, 30, 20}, // 35
    {157, 12, 31, 24}, // 36
    {154, 9, 32, 20},  // 37
    {150, 11, 33, 24}, // 38
    {153, 13, 32, 20}, // 39
    {156, 11, 33, 24}, // 40
    {157, 10, 32, 20}, // 41
    {160, 9, 33, 24},  // 42
    {159, 11, 32, 20}, // 43
    {157, 12, 33, 24}, // 44
    {0, 0, 34, 88},    // 45
    {0, 0, 35, 88},    // 46
    {0, 0, 36, 16},    // 47
    {0, 0, 37, 16},    // 48
    {0, 0, 38, 16},    // 49
    {0, 0, 39, 16},    // 50
    {0, 0, 38, 16},    // 51
    {0, 0, 40, 42},    // 52
    {0, 0, 41, 42},    // 53
    {0, 0, 43, 20},    // 54
    {0, 0, 44, 18},    // 55
    {0, 0, 45, 18},    // 56
    {0, 0, 42, 18},    // 57
    {0, 0, 46, 35},    // 58
    {0, 0, 47, 35},    // 59
    {0, 0, 48, 35},    // 60
    {156, 11, 49, 42}, // 61
    {155, 10, 49, 42}, // 62
    {155, 9, 49, 42},  // 63
    {156, 10, 49, 42}, // 64
    {157, 11, 49, 42}, // 65
    {0, 0, 50, 22},    // 66
    {0, 0, 51, 22},    // 67
    {0, 0, 52, 22},    // 68
    {0, 0, 53, 22},    // 69
    {0, 0, 54, 40},    // 70
    {0, 0, 55, 10},    // 71
    {0, 0, 56, 56},    // 72
    {0, 0, 57, 28},    // 73
    {0, 0, 58, 33},    // 74
    {0, 0, 59, 33},    // 75
    {0, 0, 60, 64},    // 76
    {0, 0, 61, 64},    // 77
    {0, 0, 62, 10},    // 78
    {0, 0, 63, 10},    // 79
    {0, 0, 64, 10},    // 80
    {0, 0, 65, 10},    // 81
    {0, 0, 66, 10},    // 82
    {0, 0, 67, 10},    // 83
    {0, 0, 68, 56},    // 84
    {0, 0, 69, 28},    // 85
    {0, 0, 70, 40},    // 86
    {0, 0, 71, 40},    // 87
    {0, 0, 72, 40},    // 88
    {157, 8, 73, 18},  // 89
    {157, 8, 74, 19},  // 90
    {157, 8, 75, 19},  // 91
    {0, 0, 76, 100},   // 92
    {0, 0, 77, 100},   // 93
    {0, 0, 78, 32},    // 94
    {0, 0, 79, 32},    // 95
    {0, 0, 80, 32},    // 96
    {0, 0, 81, 32},    // 97
    {0, 0, 82, 32},    // 98
    {0, 0, 83, 32},    // 99
    {0, 0, 84, 18},    // 100
    {0, 0, 85, 18},    // 101
    {0, 0, 86, 10},    // 102
    {0, 0, 87, 14},    // 103
    {0, 0, 88, 32},    // 104
    {0, 0, 89, 32},    // 105
    {0, 0, 90, 32},    // 106
    {0, 0, 91, 32},    // 107
    {0, 0, 92, 32},    // 108
    {0, 0, 93, 32},    // 109
    {0, 0, 94, 32},    // 110
    {0, 0, 95, 32},    // 111
    {0, 0, 96, 32},    // 112
    {0, 0, 97, 32},    // 113
    {0, 0, 98, 32},    // 114
    {0, 0, 99, 32},    // 115
    {0, 0, 100, 32},   // 116
    {0, 0, 101, 48},   // 117
    {0, 0, 102, 48},   // 118
    {0, 0, 101, 48},   // 119
    {0, 0, 102, 48},   // 120
    {0, 0, 103, 48},   // 121
    {0, 0, 102, 48},   // 122
    {0, 0, 0, 0},      // 123
};

std::int32_t encounterAnimStep = 0;
std::int32_t encounterAnimCountdown = 0;
std::int32_t encounterAnimOffsetX = 0;
std::int32_t encounterAnimOffsetY = 0;
std::int32_t encounterAnimFrame = 0;
std::int32_t encounterAnimFirstStep = 0;
std::int32_t encounterAnimLastStep = 0;
bool encounterAnimRestart = false;

namespace {

// The range comes from the monster file, so it is kept inside the table's
// steps: the end row (0 frames) or rows past it are never shown.
std::int32_t firstStepInTable() {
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
    if (encounterAnimLastStep < first) {
        return first;
    }
    if (encounterAnimLastStep >= encounterAnimationStepCount) {
        return encounterAnimationStepCount - 1;
    }
    return encounterAnimLastStep;
}

// Makes the current step's row the one shown and returns its frame count.
std::int32_t showCurrentStep() {
    const AnimationStepRecord& row = encounterAnimationSteps[encounterAnimStep];
    encounterAnimOffsetX = row.offsetX;
    encounterAnimOffsetY = row.offsetY;
    encounterAnimFrame = row.sheetFrame;
    return row.frames;
}

} // namespace

void advanceEncounterAnimation() {
    std::int32_t framesLeft = encounterAnimCountdown;
    if (encounterAnimRestart) {
        encounterAnimRestart = false;
        encounterAnimStep = firstStepInTable();
        framesLeft = showCurrentStep();
    }
    if (framesLeft <= 0) {
        ++encounterAnimStep;
        // A step outside the range (past its end, or left over from another
        // monster's range) goes back to the range's first step.
        if (encounterAnimStep < firstStepInTable() || encounterAnimStep > lastStepInTable()) {
            encounterAnimStep = firstStepInTable();
        }
        framesLeft = showCurrentStep();
    }
    encounterAnimCountdown = framesLeft - 1;
}
