// The death screen that ends a game.
#pragma once

void runDeathScreen();
