// The screens at a tavern's door: the members' clubs' dues and the closed
// screen.
#include "lodging/tavern_admission_screens.h"

#include <string>

#include "lodging/tavern_rules.h"
#include "lodging/tavern_tables.h"
#include "shell/number_format.h"
#include "shell/prompts.h"
#include "shell/text_console.h"
#include "world/player_record.h"

namespace {

// The club whose dues the offer shows; the drawer takes no arguments.
std::int32_t offeringTavern = 0;

bool isTavern(std::int32_t tavern) {
    return tavern >= 0 && tavern < tavernCount;
}

void drawMembershipOffer() {
    drawCentredLinesFrom(1, "To enter you must become a member.");
    drawCentredLinesFrom(3, "Dues are " + formatWithComma(tavernTable[offeringTavern].dues) +
                                " copper coins.");
    drawYesNoLine(TextArea::lower, centredColumn, 5);
    showCoinsInCopper();
}

} // namespace

void showTavernClosed(FrameStarter beginFrame, std::int32_t tavern) {
    if (isTavern(tavern)) {
        // Closing the window is no answer on a tavern screen.
        showClosedDoor(beginFrame, tavernTable[tavern].openingHour, tavernTable[tavern].closingHour,
                       {"QUIT"});
    }
}

bool runTavernMembershipOffer(FrameStarter beginFrame, std::int32_t tavern) {
    if (!tavernHasDues(tavern)) {
        return isTavern(tavern);
    }
    offeringTavern = tavern;
    if (!askYesNo(beginFrame, drawMembershipOffer)) {
        return false;
    }
    if (payTavernDues(tavern)) {
        return true;
    }
    showUntilSpace(beginFrame, 3, "I'm sorry... You have not the funds.");
    return false;
}

bool runTavernAdmission(FrameStarter beginFrame, std::int32_t tavern) {
    if (!isTavern(tavern)) {
        return false;
    }
    switch (tavernAdmission(tavern, player.hour)) {
    case TavernAdmission::membershipOffer:
        return runTavernMembershipOffer(beginFrame, tavern);
    case TavernAdmission::entrance:
        return true;
    case TavernAdmission::closed:
        break;
    }
    showTavernClosed(beginFrame, tavern);
    return false;
}
