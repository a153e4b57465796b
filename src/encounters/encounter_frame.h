// The encounter's frame starter: the monster over the maze frame.
#pragma once

// One step of the monster animation, the maze frame with the full view's
// text panel, and in the classic style the monster sprite over it.
void beginEncounterFrame();
