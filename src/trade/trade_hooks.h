// The trading establishments' row of the subsystem hooks.
#pragma once

// The store's goodwill, the smiths' and clothing shops' standings and the
// bank accounts of a new character.
void resetTradeForNewCharacter();
// The smiths' and clothing shops' wares of the day.
void restockShops();
// The day's wares and the banks' interest.
void startTradeDay();
// The openings at the inns, taverns and banks; they are not saved, so every
// start rolls them anew.
void rollJobOffers();
// The shops' stock and the job offers as at start-up.
void resetTradeForTests();
