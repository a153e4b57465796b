#include "items/spell_casting.h"

ActiveSpellRecord activeSpells[activeSpellCount];
