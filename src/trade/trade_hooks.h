// The trading establishments' row of the subsystem hooks.
#pragma once

// The store's goodwill, the smiths' and clothing shops' standings and the
// bank accounts of a new character.
void resetTradeForNewCharacter();
// The shops' stock and the banks' job offers as at start-up.
void resetTradeForTests();
