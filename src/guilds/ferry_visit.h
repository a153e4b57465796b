// The ferry landing on the river.
#pragma once

// Steps back, or sets the player down across or down the river.
void runRiverCrossing();
