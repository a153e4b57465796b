// The encounter's screen loop and its six menus. The menus draw inside the
// loop's own frame and act on the key the previous frame read.
#include "encounters/encounter_loop.h"

#include <cstdint>
#include <string>

#include "encounters/combat.h"
#include "encounters/encounter_group.h"
#include "encounters/encounter_screens.h"
#include "encounters/encounter_state.h"
#include "encounters/encounter_turns.h"
#include "encounters/message_queue.h"
#include "encounters/transaction_screens.h"
#include "encounters/transactions.h"
#include "items/get_and_drop_screens.h"
#include "items/inventory_screens.h"
#include "shell/input.h"
#include "shell/text_console.h"
#include "shell/window.h"

namespace {

// A menu line: centred from its row, or at its column; named lines start
// with "The " and the front monster's name.
struct EncounterMenuLine {
    std::int32_t column; // centredLine: drawn centred from the row
    std::int32_t row;
    // A nullptr text marks an unused slot. A menu with fewer than menuLinesMax lines leaves the
    // rest value-initialised, and runEncounterMenu skips them.
    const char* text;
    // The text is appended straight after the name, which is why the robber's line begins with a
    // space.
    bool named = false;
};

struct EncounterMenuKey {
    // Matched whole against encounterKey, the name readKeyName returned, such as "SPACE"; nullptr
    // marks an unused slot.
    const char* key;
    void (*action)();
};

constexpr std::int32_t centredLine = -1;
// The battle menu fills all seven line slots and all nine key slots. A menu with more would not
// compile, because aggregate initialisation rejects extra initialisers.
constexpr int menuLinesMax = 7;
constexpr int menuKeysMax = 9;

// Ties one EncounterMenuState value to the lines drawn and the keys acted on while that state is
// current.
struct EncounterMenu {
    std::int32_t state;
    EncounterMenuLine lines[menuLinesMax];
    EncounterMenuKey keys[menuKeysMax];
};

// A king's death leaves his ring half to be picked up inside the blow,
// before any message of it is read.
void strike(std::int32_t mode) {
    // The flag is cleared before the pick-up screen so the next blow does not open it again. The
    // frame is presented first so that what was drawn so far is on screen before the pick-up
    // screen takes over.
    resolvePlayerAttack(mode);
    if (pickUpAfterKill) {
        pickUpAfterKill = false;
        presentFrame();
        pickUpObjectsHere();
    }
}
void attack() {
    strike(AttackMode::attack);
}
void charge() {
    strike(AttackMode::charge);
}
void aimedAttack() {
    strike(AttackMode::aimed);
}
// The pages open over the menu's frame; the turn stays the player's.
void useItems() {
    presentFrame();
    runInventoryPages(InventoryMode::use);
}
void dropItems() {
    presentFrame();
    runInventoryPages(InventoryMode::drop);
}

// menuOfState takes the first entry with a matching state, so only the first entry for a given
// state is ever used. In the battle menu the keys U and D act with no line drawn for them.
const EncounterMenu encounterMenus[] = {
    {.state = EncounterMenuState::battle,
     .lines = {{.column = centredLine, .row = 1, .text = "Battle Options"},
               {.column = 12, .row = 3, .text = "(1) Attack"},
               {.column = 12, .row = 4, .text = "(2) Charge"},
               {.column = 12, .row = 5, .text = "(3) Aimed Attack"},
               {.column = 12, .row = 6, .text = "(4) Transact"},
               {.column = 12, .row = 7, .text = "(5) Switch weapon"},
               {.column = 12, .row = 8, .text = "(0) Turn and run!"}},
     .keys = {{.key = "0", .action = endEncounterAtOnce},
              {.key = "P", .action = pushPausedMessage},
              {.key = "1", .action = attack},
              {.key = "2", .action = charge},
              {.key = "3", .action = aimedAttack},
              {.key = "4", .action = beginTransact},
              {.key = "5", .action = switchWeapons},
              {.key = "U", .action = useItems},
              {.key = "D", .action = dropItems}}},
    {.state = EncounterMenuState::transact,
     .lines = {{.column = centredLine, .row = 2, .text = "Transact Options"},
               {.column = 16, .row = 4, .text = "(1) Offer"},
               {.column = 16, .row = 5, .text = "(2) Charm"},
               {.column = 16, .row = 6, .text = "(3) Trick"},
               {.column = 16, .row = 7, .text = "(4) Hail"},
               {.column = 16, .row = 8, .text = "(0) Leave"}},
     .keys = {{.key = "1", .action = offerToMonster},
              {.key = "2", .action = attemptCharm},
              {.key = "3", .action = attemptTrick},
              {.key = "4", .action = hailOrHealer},
              {.key = "0", .action = endEncounterAtOnce}}},
    {.state = EncounterMenuState::robberDemand,
     .lines = {{.column = centredLine, .row = 2, .text = " demands:", .named = true},
               {.column = centredLine, .row = 4, .text = "\"Stand and deliver."},
               {.column = 9, .row = 5, .text = "Thy money or thy life!\""},
               {.column = 8, .row = 7, .text = "Dost thou yield? (Y or N)"}},
     .keys = {{.key = "Y", .action = yieldToRobber}, {.key = "N", .action = refuseRobber}}},
    {.state = EncounterMenuState::healerOffer,
     .lines = {{.column = centredLine, .row = 2, .text = "Would you like the healer to:"},
               {.column = 8, .row = 4, .text = "(1) Heal wounds (1 silver each)"},
               {.column = 8, .row = 5, .text = "(2) Cure diseases (100 silvers)"},
               {.column = 8, .row = 6, .text = "(3) Cure poisons (50 silvers)"},
               {.column = 8, .row = 8, .text = "(0) Nothing at all"}},
     .keys = {{.key = "1", .action = buyHealerWoundHealing},
              {.key = "2", .action = buyHealerDiseaseCure},
              {.key = "3", .action = buyHealerPoisonCure},
              {.key = "0", .action = letMonsterLeave}}},
    {.state = EncounterMenuState::knightChallenge,
     .lines = {{.column = centredLine, .row = 2, .text = "The Knight demands:"},
               {.column = centredLine,
                .row = 4,
                .text = "\"Yield the passage or face cold steel!\""},
               {.column = 8, .row = 7, .text = "Dost thou yield? (Y or N)"}},
     .keys = {{.key = "Y", .action = yieldToKnight}, {.key = "N", .action = refuseKnight}}},
    {.state = EncounterMenuState::pauperPlea,
     .lines =
         {{.column = centredLine,
           .row = 2,
           .text =
               "The pauper pleads:@@\"Please help a fellow human@trapped in this foul world.\""}},
     .keys = {{.key = "SPACE", .action = turnToBattle}}},
};

// Linear search over encounterMenus, returning the first entry whose state matches.
const EncounterMenu* menuOfState(std::int32_t state) {
    for (const EncounterMenu& menu : encounterMenus) {
        if (menu.state == state) {
            return &menu;
        }
    }
    return nullptr; // none, or a state no menu has: nothing drawn, no key acted on
}

void drawMenuLine(const EncounterMenuLine& line) {
    // For a named entry with a front monster named X, the robber line becomes "The X demands:".
    const std::string text = line.named ? "The " + encounterGroup[0].name + line.text : line.text;
    if (line.column == centredLine) {
        drawCentredLinesFrom(line.row, text);
    } else {
        drawText(line.column, line.row, text);
    }
}

} // namespace

// Drawing comes before acting because encounterKey was read at the end of the previous frame. A
// key that changes encounterMenuState therefore shows its new menu only on the next frame.
void runEncounterMenu() {
    const EncounterMenu* menu = menuOfState(encounterMenuState);
    if (menu == nullptr) {
        return;
    }
    for (const EncounterMenuLine& line : menu->lines) {
        if (line.text != nullptr) {
            drawMenuLine(line);
        }
    }
    // Each key is tested on its own, in the menu's order.
    for (const EncounterMenuKey& entry : menu->keys) {
        // Compares characters, not pointers, so a key must match exactly, case included; nullptr
        // entries are skipped before the comparison.
        if (entry.key != nullptr && encounterKey == entry.key) {
            entry.action();
        }
    }
}

// Sets up the group and plays its sound, then runs one frame per pass: draw the frame, let the
// menu or the monsters act unless a message waits, show the frame, read the next key.
void runEncounter(std::int32_t kind, std::int32_t count) {
    startEncounter(kind, count);
    playMonsterEncounterSound();
    // Keeps running while messages wait after encounterActive drops, so the encounter's last
    // messages are still shown.
    while (encounterActive || messagesPending) {
        drawEncounterFrame();
        // While a message is pending neither side acts, so the player reads it before the turn
        // goes on.
        if (!messagesPending) {
            if (playersTurn) {
                runEncounterMenu();
            } else {
                runMonstersTurn();
            }
        }
        presentFrame();
        // Stored for the next frame's menu and also handed to endEncounterFrame now.
        encounterKey = readKeyName();
        endEncounterFrame(encounterKey);
    }
    // Called once after the last message, whatever ended the encounter.
    finishEncounter();
}
