// The guilds, temples and quest sites that the location dispatcher opens.
#pragma once

void runFountain();
void runChapel();
// In the City the hall is chosen by the player's cell, in the Dungeon by
// PlayerRecord.placeId.
void runGuild();
void runOracle();
// The ferry: steps back, or sets the player down across or down the river.
void runRiverCrossing();
void runLift();
// Always leaves the player outside, at (14, 28).
void runCrypt();
void runHealer();
void runGoblinKing();
void runTrollKing();
void runArenaSouthGate();
// Leads into the Arena or back to the City, by position, not by a step back.
void runArenaNorthGate();
void runArenaWestGate();
