// Starting a game and running it until the player quits or dies.
#pragma once

// Loads everything a game needs behind the loading screen, then runs the
// game loop; returns to the main menu when it ends.
void startGame();
// Everything startGame loads, in its order, behind the loading screen.
void loadGameAssets();
// The door and hammer sounds and the map tiles.
void loadExplorationAssets();
