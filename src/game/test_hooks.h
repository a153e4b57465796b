// Every seam a test may set, in one list. Each keeps its own setter beside
// the code it changes; this puts them all back at once.
#pragma once

// Frame pacing on, no frame-presented hook, the measured frame time, real
// pauses, no place-handler hook, the song clock and sleeps, and the full
// waits of the creation screens: the game as it runs.
void resetTestHooks();
