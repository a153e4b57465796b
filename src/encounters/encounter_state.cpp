// The encounter state that the menus, the transactions and the loop share.
#include "encounters/encounter_state.h"

bool encounterActive = false;
std::string encounterKey;
