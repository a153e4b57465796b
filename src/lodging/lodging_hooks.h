// The lodgings' row of the subsystem hooks.
#pragma once

// The taverns' and the hovel's standing with a new character.
void resetLodgingForNewCharacter();
// The menus, the job offers and the rathskeller host's mood as at start-up.
void resetLodgingForTests();
