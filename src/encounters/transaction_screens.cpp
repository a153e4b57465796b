/*
 * Runs the transactions that need input on a screen, then passes the values they gather to the
 * state-only rules in transactions. Each step asks or rolls first and settles afterwards, so those
 * rules take plain values.
 */
#include "encounters/transaction_screens.h"

#include "encounters/transactions.h"

#include "encounters/encounter_group.h"
#include "encounters/encounter_screens.h"
#include "encounters/encounter_state.h"
#include "encounters/message_queue.h"
#include "items/get_and_drop.h"
#include "items/get_and_drop_screens.h"
#include "items/inventory_screens.h"
#include "shell/prompts.h"
#include "shell/random.h"
#include "shell/window.h"

void offerToMonster() {
    presentFrame();
    const std::int32_t choice = runInventoryPages(InventoryMode::offer);
    // Only a commodity code asks for an amount; an object row is offered whole, with amount 0.
    const bool good = choice >= firstCommodityCode && choice <= lastCommodityCode;
    const std::int32_t amount = good ? askItemAmount(InventoryMode::offer) : 0;
    // A random number is drawn only when settleOffer will answer as the pauper.
    const std::int32_t pauperRoll = offerNeedsPauperRoll(choice, amount) ? randomBetween(0, 6) : 0;
    settleOffer(choice, amount, pauperRoll);
}

void buyHealerWoundHealing() {
    healWounds(askHealAmount());
}

std::int32_t askHealAmount() {
    presentFrame();
    const std::int32_t amount =
        runDigitPrompt("Cure how many hits at@@ 1 silver each?", {.beginFrame = drawEncounterFrame,
                                                                  .promptRow = 3,
                                                                  .entryColumn = 10,
                                                                  .entryRow = 7,
                                                                  .escEnds = false,
                                                                  .drawMore = nullptr});
    // Only "RETURN" ends the entry; the loop's next menu sees it.
    encounterKey = "RETURN";
    return amount;
}

void dropMonsterTreasure() {
    const std::int32_t laid = leaveMonsterTreasure(randomBetween);
    // The encounter's own messages were all read before it ended: what waits
    // now is the treasure's.
    while (waitingMessageCount() > 0) {
        showMessageBox(messageQueue[0]);
        popMessage();
    }
    messagesPending = false;
    if (laid > 0) {
        // The pick-up dialog opens only when at least one pile or potion reached the floor.
        pickUpObjectsHere();
    }
}
