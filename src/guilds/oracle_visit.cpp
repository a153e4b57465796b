// The oracle: offerings burn in its pit; five gold or more buys the next
// wisdom, the Reforged Ring a reward, and anything else counts against the
// player's welcome for the day.
#include "guilds/oracle_visit.h"

#include <cstdint>
#include <string>

#include "guilds/oracle_rules.h"
#include "guilds/oracle_texts.h"
#include "items/get_and_drop_screens.h"
#include "items/inventory_screens.h"
#include "items/object_buffer.h"
#include "shell/game_frames.h"
#include "shell/location_pictures.h"
#include "shell/place_kit.h"
#include "world/player_record.h"

namespace {

// Refused offerings this visit; runOracle sets it afresh on every entry.
std::int32_t strikes = 0;

// Every oracle message goes through this one call, so all share the location frame and wait for
// space.
void showOracleMessage(const std::string& text) {
    showUntilSpace(beginLocationFrame, 1, text);
}

// False when the strike ends the visit.
bool countStrike() {
    // With a limit of 3, the first and second refusals return true and the greeting returns. The
    // third shows the patience text and ends the visit.
    ++strikes;
    if (strikes < oracleStrikeLimit) {
        return true;
    }
    showOracleMessage(oraclePatienceText);
    // turnedAway is true here, so the player is also marked refused.
    closeOracleDay(true);
    return false;
}

// Shows three screens in order: the toss, the flare, then the verdict.
void burnWithWords(const std::string& what, const char* verdict) {
    showOracleMessage(oracleTossText(what));
    showOracleMessage(oracleFlareText(what));
    showOracleMessage(verdict);
}

// The farewell and the count happen even when no wisdom is left. The day is then closed without
// marking the player refused.
void tellWisdom() {
    if (const char* wisdom = nextOracleWisdom()) {
        showOracleMessage(wisdom);
    }
    showOracleMessage(oracleFarewellText);
    countOracleWisdom();
    closeOracleDay(false);
}

// True to greet the player again, false when the visit ends.
bool makeOffering() {
    for (;;) {
        // Loops back to the inventory pages for ignored gold or an unknown row, without greeting
        // again.
        const std::int32_t choice = runInventoryPages(InventoryMode::offer);
        const OracleOffering offering = classifyOracleOffering(choice);
        switch (offering) {
        case OracleOffering::nothing:
            return true;
        case OracleOffering::commonGood:
        case OracleOffering::preciousGood: {
            const bool common = offering == OracleOffering::commonGood;
            // The amount is asked only after the classification, and burnOfferedGood floors the
            // held count at 0.
            burnOfferedGood(choice, askItemAmount(InventoryMode::offer));
            burnWithWords(oracleGoodWord(choice),
                          common ? oracleNoInterestText : oracleOnlyGoldText);
            return countStrike();
        }
        case OracleOffering::gold: {
            const std::int32_t amount = askItemAmount(InventoryMode::offer);
            const GoldOffering outcome = goldOfferingOutcome(amount, player.goldCoins);
            if (outcome == GoldOffering::ignored) {
                // The purse cannot pay, so nothing burns and no strike counts; the player chooses
                // again.
                continue;
            }
            // The gold burns in both remaining outcomes, including the too-small one.
            burnOfferedGood(choice, amount);
            showOracleMessage(oracleGoldHurledText);
            if (outcome == GoldOffering::tooLittle) {
                showOracleMessage(oracleNotEnoughText);
                return countStrike();
            }
            // A bought wisdom always ends the visit, so at most one is told per visit.
            tellWisdom();
            return false;
        }
        case OracleOffering::reforgedRing:
            // The name is read before the object is set gone. The ring counts no strike and
            // returns to the greeting.
            showOracleMessage(oracleRingFlareText(getObjectName(choice)));
            showOracleMessage(oracleRingDestroyedText);
            rewardReforgedRing();
            // Marked gone after the reward, so the ring cannot be offered twice.
            setObjectLocation(choice, ObjectLocation::gone);
            return true;
        case OracleOffering::otherObject:
            // Any carried object other than the ring is lost and counts a strike.
            burnWithWords(getObjectName(choice), oracleNoInterestText);
            setObjectLocation(choice, ObjectLocation::gone);
            return countStrike();
        case OracleOffering::unknown:
            continue;
        }
    }
}

// Only key 1 carries an action. Key 2 and the down arrow are listed with none.
const PlaceMenu greeting = {beginLocationFrame,
                            TextArea::lower,
                            {{.column = centredColumn, .row = 1, .text = oracleGreetingLines[0]},
                             {.column = centredColumn, .row = 3, .text = oracleGreetingLines[1]},
                             {.column = centredColumn, .row = 5, .text = oracleGreetingLines[2]},
                             {.key = "1",
                              .column = 8,
                              .row = 7,
                              .text = "Do you (1) make an offering",
                              .action = makeOffering},
                             {.key = "2", .column = 12, .row = 8, .text = "or (2) Leave?"},
                             {.key = "down"}},
                            nullptr};

} // namespace

// A closed day still counts as a refusal: coming back after a wisdom marks the player refused.
// Strikes reset only when the greeting is shown.
void runOracle() {
    const PlaceVisit visit = enterPlace(LocationPicture::oracle);
    if (isOracleClosedToday()) {
        showOracleMessage(oracleOncePerDayText);
        closeOracleDay(true);
    } else {
        strikes = 0;
        runMenu(greeting);
    }
    leavePlace(visit);
}
