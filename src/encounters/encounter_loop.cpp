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
    const char* text;
    bool named;
};

struct EncounterMenuKey {
    const char* key;
    void (*action)();
};

constexpr std::int32_t centredLine = -1;
constexpr int menuLinesMax = 7;
constexpr int menuKeysMax = 9;

struct EncounterMenu {
    std::int32_t state;
    EncounterMenuLine lines[menuLinesMax];
    EncounterMenuKey keys[menuKeysMax];
};

// A king's death leaves his ring half to be picked up inside the blow,
// before any message of it is read.
void strike(std::int32_t mode) {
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

const EncounterMenu encounterMenus[] = {
    {EncounterMenuState::battle,
     {{centredLine, 1, "Battle Options", false},
      {12, 3, "(1) Attack", false},
      {12, 4, "(2) Charge", false},
      {12, 5, "(3) Aimed Attack", false},
      {12, 6, "(4) Transact", false},
      {12, 7, "(5) Switch weapon", false},
      {12, 8, "(0) Turn and run!", false}},
     {{"0", endEncounterAtOnce},
      {"P", pushPausedMessage},
      {"1", attack},
      {"2", charge},
      {"3", aimedAttack},
      {"4", beginTransact},
      {"5", switchWeapons},
      {"U", useItems},
      {"D", dropItems}}},
    {EncounterMenuState::transact,
     {{centredLine, 2, "Transact Options", false},
      {16, 4, "(1) Offer", false},
      {16, 5, "(2) Charm", false},
      {16, 6, "(3) Trick", false},
      {16, 7, "(4) Hail", false},
      {16, 8, "(0) Leave", false}},
     {{"1", offerToMonster},
      {"2", attemptCharm},
      {"3", attemptTrick},
      {"4", hailOrHealer},
      {"0", endEncounterAtOnce}}},
    {EncounterMenuState::robberDemand,
     {{centredLine, 2, " demands:", true},
      {centredLine, 4, "\"Stand and deliver.", false},
      {9, 5, "Thy money or thy life!\"", false},
      {8, 7, "Dost thou yield? (Y or N)", false}},
     {{"Y", yieldToRobber}, {"N", refuseRobber}}},
    {EncounterMenuState::healerOffer,
     {{centredLine, 2, "Would you like the healer to:", false},
      {8, 4, "(1) Heal wounds (1 silver each)", false},
      {8, 5, "(2) Cure diseases (100 silvers)", false},
      {8, 6, "(3) Cure poisons (50 silvers)", false},
      {8, 8, "(0) Nothing at all", false}},
     {{"1", buyHealerWoundHealing},
      {"2", buyHealerDiseaseCure},
      {"3", buyHealerPoisonCure},
      {"0", letMonsterLeave}}},
    {EncounterMenuState::knightChallenge,
     {{centredLine, 2, "The Knight demands:", false},
      {centredLine, 4, "\"Yield the passage or face cold steel!\"", false},
      {8, 7, "Dost thou yield? (Y or N)", false}},
     {{"Y", yieldToKnight}, {"N", refuseKnight}}},
    {EncounterMenuState::pauperPlea,
     {{centredLine, 2,
       "The pauper pleads:@@\"Please help a fellow human@trapped in this foul world.\"", false}},
     {{"SPACE", turnToBattle}}},
};

const EncounterMenu* menuOfState(std::int32_t state) {
    for (const EncounterMenu& menu : encounterMenus) {
        if (menu.state == state) {
            return &menu;
        }
    }
    return nullptr; // none, or a state no menu has: nothing drawn, no key acted on
}

void drawMenuLine(const EncounterMenuLine& line) {
    const std::string text = line.named ? "The " + encounterGroup[0].name + line.text : line.text;
    if (line.column == centredLine) {
        drawCentredLinesFrom(line.row, text);
    } else {
        drawText(line.column, line.row, text);
    }
}

} // namespace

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
        if (entry.key != nullptr && encounterKey == entry.key) {
            entry.action();
        }
    }
}

void runEncounter(std::int32_t kind, std::int32_t count) {
    startEncounter(kind, count);
    playMonsterEncounterSound();
    while (encounterActive || messagesPending) {
        drawEncounterFrame();
        if (!messagesPending) {
            if (playersTurn) {
                runEncounterMenu();
            } else {
                runMonstersTurn();
            }
        }
        presentFrame();
        encounterKey = readKeyName();
        endEncounterFrame(encounterKey);
    }
    finishEncounter();
}
