// Starting a game and running it until the player quits or dies.
#pragma once

void startGame();
