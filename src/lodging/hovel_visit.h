// The hovel.
#pragma once

// Opened by the location dispatcher; steps back out.
void runHovel();
