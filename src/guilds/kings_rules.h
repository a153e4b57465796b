// The goblin king's and the troll king's halls as rules: their tables, the
// lines each screen shows and where each key leads, over the ten quest
// flags of the player record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/player_record.h"

enum class King { goblin, troll };

enum class KingScreen { greeting, choice, challenge, thanks, leave };

// One king's five flags in the player record.
struct KingFlags {
    PlayerField<bool> met;
    PlayerField<bool> defied;
    PlayerField<bool> slain;
    PlayerField<bool> fightPending;
    PlayerField<bool> ringHalfGiven;
};

struct KingHall {
    std::int32_t picture;
    std::int32_t wantedItem; // quest item row
    std::int32_t song;       // first music set
    std::int32_t songB;      // second music set
    std::int32_t wordsOf;    // the song of songFiles whose words the hall shows
    KingFlags flags;
};

const KingHall& kingHall(King king);
std::int32_t kingSongNumber(King king, bool musicSetB);

// A line of a hall screen: centred on its row, or at a column (from 1).
struct HallLine {
    bool centred;
    std::int32_t column;
    std::int32_t row;
    std::string text;
};

// The choice screen when the wanted half is carried, else the greeting.
KingScreen kingFirstScreen(bool wantedCarried);
// What the screen shows for the king's flags and whether the wanted half is
// carried; name is the player's.
std::vector<HallLine> kingScreenLines(King king, KingScreen screen, bool wantedCarried,
                                      const std::string& name);
// The keys that act on a screen; an empty list means the screen passes on
// after one frame whatever the key.
std::vector<std::string> kingScreenKeys(King king, KingScreen screen, bool wantedCarried);
// Applies a key taken by the screen: sets the flags and, on the thanks, hands
// the carried wanted half over. Returns the next screen.
KingScreen kingScreenAfterKey(King king, KingScreen screen, const std::string& key,
                              bool wantedCarried);
// Every way out of a hall marks the king met.
void leaveKingsHall(King king);
