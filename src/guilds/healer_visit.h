// The City's two healers.
#pragma once

void runHealer();
