/*
 * Runs the goblin and troll kings' halls as a small screen machine. kingHall maps a King to its
 * picture, wanted quest item, songs and member pointers to its flags in the global player record.
 * The visit loop calls kingFirstScreen, then kingScreenLines, kingScreenKeys and
 * kingScreenAfterKey on each screen to draw it, accept keys and move on. The two kings share all
 * the logic and differ only in their KingTexts. The flags met, defied, slain, fightPending and
 * ringHalfGiven persist in the player record, and leaveKingsHall sets met on exit.
 */
#include "guilds/kings_rules.h"

#include "items/object_buffer.h"
#include "shell/location_pictures.h"
#include "shell/song_files.h"

namespace {

// The texts in which the two kings differ.
struct KingTexts {
    // Follows the shared "Thief!" line and is shown only when the king's slain flag is set.
    const char* thiefSecondLine;
    // Shown at column 2, rows 1 to 4, while the king has not been met.
    const char* plea[4];
    const char* threat[2];
    const char* whereIsTheRing[2];
    const char* greetingWord;
    const char* greetingQuestion;
    const char* demandLine;
    const char* challenge[2];
    const char* foulFriend;
};

// The member pointers let the shared code read and write this king's flags in the global player
// without branching on the king. The visit picks song or songB by the player's music set.
const KingHall goblinHall = {.picture = LocationPicture::goblinKingsHall,
                             .wantedItem = 0,
                             .song = 2,
                             .songB = 5,
                             .wordsOf = Song::goblins,
                             .flags = {.met = &PlayerRecord::goblinKingMet,
                                       .defied = &PlayerRecord::goblinKingDefied,
                                       .slain = &PlayerRecord::goblinKingSlain,
                                       .fightPending = &PlayerRecord::goblinFightPending,
                                       .ringHalfGiven = &PlayerRecord::goblinRingHalfGiven}};

const KingHall trollHall = {.picture = LocationPicture::trollKingsHall,
                            .wantedItem = 1,
                            .song = 1,
                            .songB = 4,
                            .wordsOf = Song::trolls,
                            .flags = {.met = &PlayerRecord::trollKingMet,
                                      .defied = &PlayerRecord::trollKingDefied,
                                      .slain = &PlayerRecord::trollKingSlain,
                                      .fightPending = &PlayerRecord::trollFightPending,
                                      .ringHalfGiven = &PlayerRecord::trollRingHalfGiven}};

const KingTexts goblinTexts = {
    "goblins! Now thou must fight the horde!",
    {"Welcome, Sir Traveller! Lend me thine", "assistance. Trolls have stolen half ",
     "the magic ring The Dwarf made for me.", "Bring it back and I'll reward thee. Go!"},
    {"Art thou tired of living?", "Stand and fight!"},
    {"Kind Knight, where is the ring? Don't", "darken this hall again without it!"},
    "Greetings ",
    "To what do we owe this pleasure?",
    "(1) Demand the Goblin's ring or",
    {"Thou cans't have the ring only by", "defeating me! Prepare to duel!"},
    "Foul friend to Trolls!"};

const KingTexts trollTexts = {
    "Trolls! Now thou must fight the horde!",
    {"Welcome Brave Quester! I need thy help.", "Goblins have taken half the magic ring",
     "my father got from the Dwarf. Great", "reward is thine for bringing it back."},
    {"Art thou back again, Goblin-face?", "Thou'll not escape this time!"},
    {"Why art thou back emptyhanded?", "Go get the ring half!"},
    "Welcome ",
    "Hast thou more business here?",
    "(1) Demand the Troll's ring or",
    {"I'll not give it up so easily!", "Prepare to do battle!"},
    "Foul friend to Goblins!"};

const KingTexts& textsOf(King king) {
    return king == King::goblin ? goblinTexts : trollTexts;
}

// Returns a reference into the global player, so assigning through it changes the player record
// directly.
bool& flag(PlayerField<bool> member) {
    return player.*member;
}

// Centred lines ignore the column, so it is left at 0.
HallLine centred(std::int32_t row, const std::string& text) {
    return {true, 0, row, text};
}

HallLine at(std::int32_t column, std::int32_t row, const std::string& text) {
    return {false, column, row, text};
}

// When the king is slain, the thief lines go on rows 2 and 3 first. After that exactly one branch
// adds text: an unmet king pleads, a defied king threatens (but only when not slain), a king still
// waiting for the ring half asks for it, and otherwise the king greets the player by name.
std::vector<HallLine> greetingLines(King king, const std::string& name) {
    const KingFlags& flags = kingHall(king).flags;
    const KingTexts& texts = textsOf(king);
    const bool slain = flag(flags.slain);
    std::vector<HallLine> lines;
    if (slain) {
        lines.push_back(centred(2, "Thief! Thou hast dared to steal from the"));
        lines.push_back(centred(3, texts.thiefSecondLine));
    }
    if (!flag(flags.met)) {
        for (std::int32_t row = 0; row < 4; ++row) {
            lines.push_back(at(2, row + 1, texts.plea[row]));
        }
    } else if (flag(flags.defied)) {
        if (!slain) {
            lines.push_back(centred(2, texts.threat[0]));
            lines.push_back(centred(4, texts.threat[1]));
        }
    } else if (!flag(flags.ringHalfGiven)) {
        lines.push_back(centred(2, texts.whereIsTheRing[0]));
        lines.push_back(centred(4, texts.whereIsTheRing[1]));
    } else {
        lines.push_back(centred(2, texts.greetingWord + name + "."));
        lines.push_back(centred(4, texts.greetingQuestion));
    }
    return lines;
}

std::vector<HallLine> choiceLines(King king, bool wantedCarried) {
    // A defied king's choice screen is blank. With no keys from kingScreenKeys, the visit loop
    // takes any key, and kingScreenAfterKey goes straight to the challenge.
    if (flag(kingHall(king).flags.defied)) {
        return {};
    }
    // These options match the keys in kingScreenKeys: without the half, 1 demands and 0 leaves;
    // with it, 1 gives and 2 refuses.
    if (!wantedCarried) {
        return {centred(1, "What shall you do?"), at(6, 3, textsOf(king).demandLine),
                at(6, 4, "(0) Leave?")};
    }
    return {centred(1, "Thou hast brought my treasure!"), centred(2, "Give me the ring half!"),
            at(6, 4, "(1) Give up the ring or"), at(6, 5, "(2) Refuse to give it up")};
}

std::vector<HallLine> challengeLines(King king, bool wantedCarried) {
    const KingTexts& texts = textsOf(king);
    if (!wantedCarried) {
        return {centred(2, texts.challenge[0]), centred(4, texts.challenge[1])};
    }
    return {centred(2, texts.foulFriend), centred(4, "Prepare to die.")};
}

// The carried row of the wanted half is gone from the world.
void handOverWantedHalf(const KingHall& hall) {
    // The buffer is changed only when the result is a row from 0 to objectBufferSize minus 1; any
    // other value leaves it untouched.
    const std::int32_t row = findCarriedQuestItem(hall.wantedItem);
    if (row >= 0 && row < objectBufferSize) {
        setObjectLocation(row, ObjectLocation::gone);
    }
}

} // namespace

const KingHall& kingHall(King king) {
    return king == King::goblin ? goblinHall : trollHall;
}

std::int32_t kingSongNumber(King king, bool musicSetB) {
    const KingHall& hall = kingHall(king);
    return musicSetB ? hall.songB : hall.song;
}

// Carrying the wanted half skips the greeting and opens on the choice to give or refuse.
KingScreen kingFirstScreen(bool wantedCarried) {
    return wantedCarried ? KingScreen::choice : KingScreen::greeting;
}

std::vector<HallLine> kingScreenLines(King king, KingScreen screen, bool wantedCarried,
                                      const std::string& name) {
    switch (screen) {
    case KingScreen::greeting:
        return greetingLines(king, name);
    case KingScreen::choice:
        return choiceLines(king, wantedCarried);
    case KingScreen::challenge:
        return challengeLines(king, wantedCarried);
    case KingScreen::thanks:
        return {centred(2, "Thou art wise not to risk my wrath."),
                centred(4, "Thy reward is my thanks.")};
    case KingScreen::leave:
        break;
    }
    return {};
}

std::vector<std::string> kingScreenKeys(King king, KingScreen screen, bool wantedCarried) {
    // Every screen except the choice waits for SPACE.
    if (screen != KingScreen::choice) {
        return {"SPACE"};
    }
    if (flag(kingHall(king).flags.defied)) {
        return {};
    }
    return wantedCarried ? std::vector<std::string>{"1", "2"} : std::vector<std::string>{"0", "1"};
}

KingScreen kingScreenAfterKey(King king, KingScreen screen, const std::string& key,
                              bool wantedCarried) {
    const KingHall& hall = kingHall(king);
    const KingFlags& flags = hall.flags;
    switch (screen) {
    case KingScreen::greeting:
        // Any key other than SPACE keeps the same screen.
        if (key != "SPACE") {
            return screen;
        }
        // A slain king's greeting ends the visit with fightPending set and offers no choices.
        if (flag(flags.slain)) {
            flag(flags.fightPending) = true;
            return KingScreen::leave;
        }
        return KingScreen::choice;
    case KingScreen::choice:
        if (flag(flags.defied)) {
            return KingScreen::challenge;
        }
        // With the half, 1 leads to the thanks and 2 sets defied. Without it, 1 (demand) also sets
        // defied and 0 leaves. Any other key stays on the choice.
        if (wantedCarried && key == "1") {
            return KingScreen::thanks;
        }
        if ((wantedCarried && key == "2") || (!wantedCarried && key == "1")) {
            flag(flags.defied) = true;
            return KingScreen::challenge;
        }
        if (!wantedCarried && key == "0") {
            return KingScreen::leave;
        }
        return screen;
    case KingScreen::challenge:
        if (key != "SPACE") {
            return screen;
        }
        // Dismissing the challenge ends the visit with fightPending set.
        flag(flags.fightPending) = true;
        return KingScreen::leave;
    case KingScreen::thanks:
        if (key != "SPACE") {
            return screen;
        }
        // The flag is set and the half removed only when the thanks are dismissed. Because the
        // loop re-checks what is carried, the next choice screen then offers demand or leave.
        flag(flags.ringHalfGiven) = true;
        handOverWantedHalf(hall);
        return KingScreen::choice;
    case KingScreen::leave:
        break;
    }
    // Reached from the leave screen or any screen value not handled above.
    return KingScreen::leave;
}

void leaveKingsHall(King king) {
    // Runs on every exit, whatever screen ended the visit, so the plea is shown only until the
    // first visit ends.
    flag(kingHall(king).flags.met) = true;
}
