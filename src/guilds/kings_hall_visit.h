// The goblin king's and the troll king's halls.
#pragma once

void runGoblinKing();
void runTrollKing();
