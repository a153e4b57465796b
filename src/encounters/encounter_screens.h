// The encounter's screens: the frame every encounter screen draws over, and
// the sound that greets the monsters.
#pragma once

void playMonsterEncounterSound();
void drawEncounterHeader();
// Starts and fills one encounter frame; the caller presents it.
void drawEncounterFrame();
