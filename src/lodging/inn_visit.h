// The City's inns.
#pragma once

// Opened by the location dispatcher; the inn is chosen by the player's
// cell, and the visit steps back out.
void runInn();
