// The items' row of the subsystem hooks.
#pragma once

// Nothing carried or worn but the Cheap Robe, in object row 0.
void resetItemsForNewCharacter();
// The object buffer, the active spells and the weapon table as at start-up.
void resetItemsForTests();
