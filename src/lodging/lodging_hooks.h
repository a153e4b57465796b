// The lodgings' row of the subsystem hooks.
#pragma once

// The taverns' and the hovel's standing with a new character.
void resetLodgingForNewCharacter();
// Every tavern's drinks, then its dishes, of the day.
void rollTavernMenus();
// The openings at the inns, taverns and banks; they are not saved, so every
// start rolls them anew.
void rollJobOffers();
// The menus, the job offers and the rathskeller host's mood as at start-up.
void resetLodgingForTests();
