// What the oracle says. "@" breaks a line; no line is wider than the 40
// columns, and a line with a name in it breaks where the name makes it wider.
#include "guilds/oracle_texts.h"

#include "shell/line_breaking.h"

namespace {

// Indexed from 0 by the count of wisdoms told, so each player hears them in this order. Every text
// ends with the space prompt after a blank line made by "@@".
const char* const wisdoms[oracleWisdomTotal] = {
    // 1: the prisoner under the palace
    "Beneath the palace lies a prison@long forgotten. One still waits there@"
    "in chains. A key of silver will@open the cell and set the captive free.@@"
    "<<< Press SPACE to continue >>>",
    // 2: the ring the oracle asks for
    "Bring me the ring the goblins and@trolls fight over. Each king holds@"
    "half of it on the first level: the@goblin king in the far west of his@"
    "warrens, the troll king in the caves@of the south-east. The smithy on the@"
    "second level can forge them into one.@@<<< Press SPACE to continue >>>",
    // 3 to 7: hints for the Dungeon's other quests
    "A dead king walks his crypt and@waits to tell his tale. Hear him out@"
    "and he will give you a piece of the@staff he carried in life.@@"
    "<<< Press SPACE to continue >>>",
    "On the second level the hall of@echoes ends in a wall of dark stone@"
    "that is no wall at all. Walk on@through it: a blade of the far east@"
    "waits in the niche beyond.@@<<< Press SPACE to continue >>>",
    "Not every fountain gives the same@gift. The waters of the first level@"
    "heal the body; those below it only@quench the thirst.@@"
    "<<< Press SPACE to continue >>>",
    "Look well at the floors of the deep.@A blade sleeps in black marble, and@"
    "a rod of blue-violet quartz waits@for a hand bold enough to lift it.@@"
    "<<< Press SPACE to continue >>>",
    "Before the dead king's crypt a friend@has left you a note, and with it a@"
    "stone that tells you where you stand.@Use it whenever you are lost.@@"
    "<<< Press SPACE to continue >>>",
    // 8
    "A mirror is proof against a stony stare@@@@<<< Press SPACE to continue >>>",
    // 9
    "You have come far, and the road home@is shorter than it was. Keep your@"
    "courage; the way back is close now.@@<<< Press SPACE to continue >>>",
    // 10
    "I have told you all that I know.@The rest of your road you must find@"
    "for yourself.@@<<< Press SPACE to continue >>>",
};

} // namespace

// Any index outside 0 to oracleWisdomTotal - 1, including the count once all are told, gives null
// rather than reading past the table.
const char* oracleWisdomText(std::int32_t index) {
    if (index < 0 || index >= oracleWisdomTotal) {
        return nullptr;
    }
    return wisdoms[index];
}

// Shown when the oracle is already closed today. The runs of "@" leave blank rows before the
// prompt.
const char* const oracleOncePerDayText =
    "I can give words of wisdom but once@@per day. Return tomorrow.@@@"
    "<<< Press SPACE to continue >>>";
// Three separate strings, since the greeting menu puts each one on its own centred row: 1, 3 and
// 5.
const char* const oracleGreetingLines[3] = {"You stand before the great and mighty",
                                            "Oracle. What will thee offer for", "words of wisdom?"};
// These two are the verdicts after a burned good: the first for common goods and other objects,
// the second for precious goods.
const char* const oracleNoInterestText = "I have no interest in your worthless@@offering!";
const char* const oracleOnlyGoldText = "I only like gold!";
// Shown whenever gold burns, before it is decided whether the amount buys a wisdom.
const char* const oracleGoldHurledText =
    "You hurl the Gold@@into the flaming Oracle pit.@@@<<< Press SPACE to continue >>>";
const char* const oracleNotEnoughText =
    "I am sorry but your offering is not@@enough for my wisdom.@@@"
    "<<< Press SPACE to continue >>>";
// Has no space prompt of its own. It follows the fierce flare text and comes before the reward is
// applied.
const char* const oracleRingDestroyedText =
    "You have just destroyed the ring of@@Evil!  For ridding the world of@@"
    "this evil artifact I shall reward you!";
// Shown on the third refused offering of a visit, which also closes the day.
const char* const oraclePatienceText =
    "Return tomorrow you have tried my@patience.@@<<< Press SPACE to continue >>>";
// Ends every wisdom, including one given after all texts are told.
const char* const oracleFarewellText = "May the gods be with you!";

// The good's word or the object's name is of any length, so the built text goes through
// breakLongRows to keep each line within 40 columns.
std::string oracleTossText(const std::string& what) {
    return breakLongRows("You toss the " + what +
                         "@@into the flames beneath the Oracle.@@@<<< Press SPACE to continue >>>");
}

// Follows the toss text for goods and ordinary objects. Only the ring has its own fiercer wording
// below.
std::string oracleFlareText(const std::string& what) {
    return breakLongRows("The flames flare slightly as the@@" + what +
                         " is@@consumed.@@<<< Press SPACE to continue >>>");
}

// Takes the ring object's own name, as read from the buffer before the ring is marked gone.
std::string oracleRingFlareText(const std::string& name) {
    return breakLongRows("The flames flare fiercely as the@@" + name +
                         " is@@consumed.@@<<< Press SPACE to continue >>>");
}
