// The eight character information pages under the maze view.
#pragma once

// Draws the page PlayerRecord.infoPage selects (1 to 8) into the lower text
// area, in the text colour in effect; nothing during an encounter.
void drawInfoScreen();
