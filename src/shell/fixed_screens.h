// The options page, the quit question and the acknowledgements.
#pragma once

void drawOptionsScreen();
void drawQuitPrompt();
void showAcknowledgements();
