// One encounter from its first frame to its last message: the loop, its
// menus and the monsters' half of each turn. Whose turn it is lies in
// combat.h, and whether the monster is friendly in encounter_turns.h.
#pragma once

#include <cstdint>

namespace EncounterMenuState {
enum : std::int32_t {
    none = 0,
    battle = 1,
    transact = 2,
    robberDemand = 4,
    healerOffer = 5,
    knightChallenge = 6,
    pauperPlea = 7
};
}

// Monster kinds with a part of their own in an encounter.
namespace MonsterRole {
enum : std::int32_t {
    robber = 1,
    wanderingHealer = 11,
    knight = 12,
    pauper = 13,
    nobleman = 14,
    giver = 21
};
}

// Runs count monsters (1 to 8) of the kind until the encounter is over; the
// caller reads monsterDefeated.
void runEncounter(std::int32_t kind, std::int32_t count);
// Draws the menu of encounterMenuState into the current frame and acts on
// encounterKey. The loop's own: called once per frame.
void runEncounterMenu();
// The monsters' half of a turn: a friendly monster waits, and leaves on its
// fourth turn; any other attacks. The loop's own.
void runMonstersTurn();
// Sets monsterFriendly for the group just set up.
void decideMonsterFriendly();
