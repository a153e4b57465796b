// The guilds' and quest sites' row of the subsystem hooks.
#pragma once

// No guild, no spell, no locker, and the oracle, the healers, the kings, the
// crypt as the first visit finds them. The Dungeon floor finds stay taken for
// the run, whichever character took them.
void resetGuildsForNewCharacter();
// The known spells and the guild being visited as at start-up.
void resetGuildsForTests();
