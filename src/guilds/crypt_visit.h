// The crypt of King Halvik.
#pragma once

// Always leaves the player outside, at (14, 28).
void runCrypt();
