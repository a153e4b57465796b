// The position report on the screen.
#pragma once

// The report until any key.
void showPositionReport();
