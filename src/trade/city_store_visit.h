// The City's general store.
#pragma once

// Opened by the location dispatcher; steps back out.
void runCityStore();
