// The City's two healers: one in during odd hours, the other during even
// ones, selling healing and cures for copper at prices that grow when the
// player comes back soon after a paid service.
#include "guilds/healer_visit.h"

#include <cstdint>
#include <string>

#include "guilds/healer_rules.h"
#include "shell/coins.h"
#include "shell/game_frames.h"
#include "shell/location_pictures.h"
#include "shell/number_format.h"
#include "shell/place_kit.h"
#include "shell/prompts.h"
#include "shell/text_console.h"
#include "world/building_cells.h"
#include "world/player_record.h"

namespace {

const char* const notEnoughFunds = "I'm sorry... You have not the funds.";
const char* const itShallBeDone = "IT SHALL BE DONE!";

// Set on entry and after every paid service.
HealerPriceRecord healerPrices = healerBasePrices;

// This reads the current place on each call, so it depends on player.placeId still naming this
// healer.
std::int32_t visitSlot() {
    return healerVisitSlot(player.placeId);
}

HealerVisitTime now() {
    return {player.day, player.hour, player.minute};
}

// Replaces the shared healerPrices from the slot's stamped time. All menu drawing and buying read
// that variable, so this has to run before the menu opens.
void priceHealerServices() {
    const std::int32_t slot = visitSlot();
    const HealerVisitTime last = {player.healerVisitDay[slot], player.healerVisitHour[slot],
                                  player.healerVisitMinute[slot]};
    healerPrices = healerPricesFor(healerPriceMultiplier(last, now()));
}

// Only this healer's slot is written, so the other healer's prices are unaffected.
void stampHealerVisit() {
    const std::int32_t slot = visitSlot();
    player.healerVisitDay[slot] = player.day;
    player.healerVisitHour[slot] = player.hour;
    player.healerVisitMinute[slot] = player.minute;
}

// Takes the price and remembers the visit; false, and nothing taken, when
// the purse is short. The caller applies the service's effect.
bool payForService(std::int32_t price) {
    // When the check fails, nothing is taken or stamped, so the prices stay as they were.
    if (!canAfford(0, 0, price)) {
        showMessageUntilSpace(notEnoughFunds);
        return false;
    }
    showMessageUntilSpace(itShallBeDone);
    payCoins(0, 0, price);
    // The stamp has to come before the repricing. Repricing then compares the stamp with the same
    // minute, so the next service in this visit costs eight times base; for example, a diagnosis
    // goes from 10 to 80 coppers.
    stampHealerVisit();
    priceHealerServices();
    return true;
}

std::string coppers(std::int32_t price) {
    return formatInt(price) + " coppers";
}

void buyHealing() {
    // The price is read once, so the question and the charge use the same figure.
    const std::int32_t perHitPoint = healerPrices.healPerHitPoint;
    const std::int32_t bought = promptAmount(
        "Cure how many hits at@@ " + formatInt(perHitPoint) + " coppers each?", PromptKind::healer);
    // Zero or negative input skips payment, so nothing is stamped and the prices stay unchanged.
    if (bought <= 0) {
        return;
    }
    // The whole amount is paid even for hit points above the maximum.
    if (payForService(healingPrice(bought, perHitPoint))) {
        // With 15 of 20 hit points and 10 bought at 10 each, the charge is 100 coppers and the
        // result is 20.
        player.hitPoints = hitPointsAfterHealing(player.hitPoints, player.maxHitPoints, bought);
    }
}

bool heal() {
    buyHealing();
    return true;
}

bool cleansePoisons() {
    if (payForService(healerPrices.cleansePoisons)) {
        // One payment zeroes every entry of the poison list.
        for (std::int32_t& poison : player.poisons) {
            poison = 0;
        }
    }
    return false;
}

bool cureDiseases() {
    if (payForService(healerPrices.cureDiseases)) {
        // One payment zeroes every entry of the disease list.
        for (std::int32_t& disease : player.diseases) {
            disease = 0;
        }
    }
    return false;
}

bool removeAlcohol() {
    if (payForService(healerPrices.removeAlcohol)) {
        player.intoxication = 0;
    }
    return false;
}

// Rows 3 to 5 match the cleanse menu's option rows. The prices are read from healerPrices each
// time this draws, so they show any repricing done by payForService.
void drawCleansePrices() {
    drawText(24, 3, coppers(healerPrices.cleansePoisons));
    drawText(24, 4, coppers(healerPrices.cureDiseases));
    drawText(24, 5, coppers(healerPrices.removeAlcohol));
    showCoinsInCopper();
}

const PlaceMenu cleanseMenu = {
    beginLocationFrame,
    TextArea::lower,
    {{.column = centredColumn, .row = 1, .text = "Remove which illnesses?"},
     {.key = "1", .column = 1, .row = 3, .text = "(1) Cleanse Poisons", .action = cleansePoisons},
     {.key = "2", .column = 1, .row = 4, .text = "(2) Cure Diseases", .action = cureDiseases},
     {.key = "3", .column = 1, .row = 5, .text = "(3) Remove Alcohol", .action = removeAlcohol},
     {.key = "0", .column = 1, .row = 6, .text = "(0) None"}},
    drawCleansePrices};

bool cleanse() {
    runMenu(cleanseMenu);
    return true;
}

// The question goes on row 1, the price on row 2 and the answer hint on row 5, with the purse
// shown too.
void drawQuestion(const char* question, std::int32_t price) {
    drawCentredLinesFrom(1, question);
    drawCentredLinesFrom(2, "for " + coppers(price) + "?");
    drawCentredLinesFrom(5, "(Yes or No)");
    showCoinsInCopper();
}

void drawDelusionsQuestion() {
    drawQuestion("Shall I remove your delusions", healerPrices.removeDelusions);
}

void drawDiagnosisQuestion() {
    drawQuestion("Shall I check for and diagnose disease", healerPrices.diagnose);
}

bool removeDelusions() {
    // The && means payment is attempted only after a yes, so answering no costs nothing.
    if (askYesNo(beginLocationFrame, drawDelusionsQuestion) &&
        payForService(healerPrices.removeDelusions)) {
        player.deluded = 0;
    }
    return true;
}

bool diagnose() {
    if (askYesNo(beginLocationFrame, drawDiagnosisQuestion) &&
        payForService(healerPrices.diagnose)) {
        // Only the first disease entry is diagnosed: a value of 1 to 14 becomes 15, and any other
        // value stays.
        player.diseases[0] = diseaseAfterDiagnosis(player.diseases[0]);
    }
    return true;
}

const PlaceMenu mainMenu = {
    beginLocationFrame,
    TextArea::lower,
    {{.column = centredColumn, .text = "Welcome Stranger!"},
     {.column = centredColumn, .row = 1, .text = "How may I serve you?"},
     {.key = "1", .column = 11, .row = 3, .text = "(1) Heal", .action = heal},
     {.key = "2", .column = 11, .row = 4, .text = "(2) Cleanse", .action = cleanse},
     {.key = "3",
      .column = 11,
      .row = 5,
      .text = "(3) Remove delusions",
      .action = removeDelusions},
     {.key = "4", .column = 11, .row = 6, .text = "(4) Diagnose", .action = diagnose},
     {.key = "0", .column = 11, .row = 7, .text = "(0) Leave"},
     {.key = "down"}}, // leaves like "0"
    showCoinsInCopper};

// Index 2 uses healersRestCells, and any other index uses houseOfHealingCells.
const BuildingCells& buildingCells(std::int32_t healerIndex) {
    return healerIndex == 2 ? healersRestCells : houseOfHealingCells;
}

} // namespace

void runHealer() {
    const std::int32_t healerIndex = findHealerIndex(player.placeId);
    // Presence is computed once from the hour at entry and is not checked again during the menu.
    const bool isIn = healerIsIn(healerIndex, player.hour);
    // Pricing runs before the place is entered, so the first menu frame already shows the right
    // prices.
    priceHealerServices();
    const PlaceVisit visit = enterPlace(
        isIn ? LocationPicture::healerIn : LocationPicture::healerOut, buildingCells(healerIndex));
    if (isIn) {
        runMenu(mainMenu);
    } else {
        showMessageUntilSpace("It looks as though the@@Healer is not here.");
    }
    // Runs whether or not the healer was in, so every enterPlace here is matched by a leavePlace.
    leavePlace(visit);
}
