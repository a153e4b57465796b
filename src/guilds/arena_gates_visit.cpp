// The three gates of the Arena, which lies on the City's map.
#include "guilds/guilds.h"

#include <cstdint>
#include <string>

#include "shell/game_frames.h"
#include "shell/place_kit.h"
#include "shell/text_console.h"
#include "world/game_types.h"
#include "world/player_record.h"

namespace {

// Every gate shows the Arena, so none keeps the picture of the last place.
constexpr std::int32_t arenaPicture = 25;
constexpr std::int32_t gateX = 16;
constexpr std::int32_t insideY = 3;
constexpr std::int32_t outsideY = 1;

// The southern and northern gates ask the same, but for their way out.
void drawGateMenu(const char* side, const char* leaveLine) {
    drawCentredLinesFrom(1, std::string("You are at the ") + side + " entrance");
    drawCentredLinesFrom(3, " to the Arena of Duzav's Demise.");
    drawCentredLinesFrom(5, "Dost thou wish to?");
    drawText(9, 7, "  (1) Enter the Arena");
    drawText(9, 8, leaveLine);
}

void drawSouthGate() {
    drawGateMenu("southern", "  (0) Leave");
}

void drawNorthGate() {
    drawGateMenu("northern", "  (0) Leave the Arena");
}

void drawWestGate() {
    drawCentredLinesFrom(1, "You are at the western entrance");
    drawCentredLinesFrom(3, "to the Arena. A heavy portcullis");
    drawCentredLinesFrom(5, "blocks the entrance.");
    drawCentredLinesFrom(8, "(0) Leave");
}

} // namespace

void runArenaSouthGate() {
    const PlaceVisit visit = enterPlace(arenaPicture);
    while (waitForAnswer(beginLocationFrame, drawSouthGate, {"1", "0"}) == "1") {
        const char* const greeting =
            player.sex == 1 ? "Away with you knave!" : "Away with you scullion!";
        showUntilAnyKey(beginLocationFrame, 2,
                        std::string(greeting) + "@@Only those of the great houses@@may enter here.",
                        "");
    }
    leavePlace(visit);
}

// Both ways set the player down on the City map at the gate, the facing
// kept: inside under the Arena scenario, or outside in the City.
void runArenaNorthGate() {
    const PlaceVisit visit = enterPlace(arenaPicture);
    const bool enter = waitForAnswer(beginLocationFrame, drawNorthGate, {"1", "0"}) == "1";
    player.scenario = enter ? Scenario::arena : Scenario::city;
    leavePlaceAt(visit, gateX, enter ? insideY : outsideY, 1.0f);
}

void runArenaWestGate() {
    const PlaceVisit visit = enterPlace(arenaPicture);
    waitForAnswer(beginLocationFrame, drawWestGate, {"0"});
    leavePlace(visit);
}
