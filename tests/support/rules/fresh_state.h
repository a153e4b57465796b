// The state every test starts from.
#pragma once

// The rules' globals as the program starts with them: every subsystem's
// tables through the hook table, the player record and the random sequence.
void resetRuleState();
