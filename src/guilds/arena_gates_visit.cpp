// The three gates of the Arena, which lies on the City's map.
#include "guilds/arena_gates_visit.h"

#include <cstdint>
#include <string>

#include "shell/game_frames.h"
#include "shell/location_pictures.h"
#include "shell/place_kit.h"
#include "world/game_types.h"
#include "world/player_record.h"

namespace {

constexpr std::int32_t gateX = 16;
constexpr std::int32_t insideY = 3;
constexpr std::int32_t outsideY = 1;

// The southern and northern gates ask the same, but for their way out; "1"
// at the southern gate turns the player away.
PlaceMenu gateMenu(const char* side, MenuAction enter, const char* leaveLine) {
    return {beginLocationFrame,
            TextArea::lower,
            {{.column = centredColumn,
              .row = 1,
              .text = std::string("You are at the ") + side + " entrance"},
             {.column = centredColumn, .row = 3, .text = " to the Arena of Duzav's Demise."},
             {.column = centredColumn, .row = 5, .text = "Dost thou wish to?"},
             {.key = "1", .column = 9, .row = 7, .text = "  (1) Enter the Arena", .action = enter},
             {.key = "0", .column = 9, .row = 8, .text = leaveLine}},
            nullptr};
}

bool turnAway() {
    const char* const greeting =
        player.sex == Sex::male ? "Away with you knave!" : "Away with you scullion!";
    showUntilAnyKey(beginLocationFrame, 2,
                    std::string(greeting) + "@@Only those of the great houses@@may enter here.",
                    "");
    return true;
}

const PlaceMenu southGate = gateMenu("southern", turnAway, "  (0) Leave");
const PlaceMenu northGate = gateMenu("northern", nullptr, "  (0) Leave the Arena");

const PlaceMenu westGate = {
    beginLocationFrame,
    TextArea::lower,
    {{.column = centredColumn, .row = 1, .text = "You are at the western entrance"},
     {.column = centredColumn, .row = 3, .text = "to the Arena. A heavy portcullis"},
     {.column = centredColumn, .row = 5, .text = "blocks the entrance."},
     {.key = "0", .column = centredColumn, .row = 8, .text = "(0) Leave"}},
    nullptr};

} // namespace

// Every gate shows the Arena, so none keeps the picture of the last place.
void runArenaSouthGate() {
    const PlaceVisit visit = enterPlace(LocationPicture::arena);
    runMenu(southGate);
    leavePlace(visit);
}

// Both ways set the player down on the City map at the gate, the facing
// kept: inside under the Arena scenario, or outside in the City.
void runArenaNorthGate() {
    const PlaceVisit visit = enterPlace(LocationPicture::arena);
    const bool enter = runMenu(northGate).key == "1";
    player.scenario = enter ? Scenario::arena : Scenario::city;
    leavePlaceAt(visit, gateX, enter ? insideY : outsideY, 1.0f);
}

void runArenaWestGate() {
    const PlaceVisit visit = enterPlace(LocationPicture::arena);
    runMenu(westGate);
    leavePlace(visit);
}
