// The character's summary at the top of every game screen, or in its place
// the debug panel of position and cell data (toggled with F12).
#pragma once

void drawStatusHeader();
