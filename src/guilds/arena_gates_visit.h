// The three gates of the Arena, which lies on the City's map.
#pragma once

void runArenaSouthGate();
// Leads into the Arena or back to the City, by position, not by a step back.
void runArenaNorthGate();
void runArenaWestGate();
