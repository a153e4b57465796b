// The lift: three buttons, none of which does anything.
#include "guilds/guilds.h"

#include <cstdint>

#include "shell/game_frames.h"
#include "shell/place_kit.h"
#include "shell/text_console.h"

namespace {

constexpr std::int32_t liftPicture = 22;

void drawLiftButtons() {
    drawCentredLinesFrom(1, "In the elevator you find three buttons.");
    drawCentredLinesFrom(3, "Which do you press?");
    drawText(11, 5, "(1) The red button");
    drawText(11, 6, "(2) The green button");
    drawText(11, 7, "(3) The blue button");
}

} // namespace

// No line offers a way out, but "0" and the down arrow step back.
void runLift() {
    const PlaceVisit visit = enterPlace(liftPicture);
    waitForAnswer(beginLocationFrame, drawLiftButtons, {"0", "down"});
    leavePlace(visit);
}
