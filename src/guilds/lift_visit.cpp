// The lift: three buttons, none of which does anything.
#include "guilds/lift_visit.h"

#include "shell/game_frames.h"
#include "shell/location_pictures.h"
#include "shell/place_kit.h"

namespace {

// No line offers a way out, but "0" and the down arrow step back.
const PlaceMenu liftMenu = {
    beginLocationFrame,
    TextArea::lower,
    {{"", centredColumn, 1, "In the elevator you find three buttons.", "", nullptr},
     {"", centredColumn, 3, "Which do you press?", "", nullptr},
     {"", 11, 5, "(1) The red button", "", nullptr},
     {"", 11, 6, "(2) The green button", "", nullptr},
     {"", 11, 7, "(3) The blue button", "", nullptr},
     {"0", 0, 0, "", "", nullptr},
     {"down", 0, 0, "", "", nullptr}},
    nullptr};

} // namespace

void runLift() {
    const PlaceVisit visit = enterPlace(LocationPicture::lift);
    runMenu(liftMenu);
    leavePlace(visit);
}
