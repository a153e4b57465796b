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
    {{.column = centredColumn, .row = 1, .text = "In the elevator you find three buttons."},
     {.column = centredColumn, .row = 3, .text = "Which do you press?"},
     {.column = 11, .row = 5, .text = "(1) The red button"},
     {.column = 11, .row = 6, .text = "(2) The green button"},
     {.column = 11, .row = 7, .text = "(3) The blue button"},
     {.key = "0"},
     {.key = "down"}},
    nullptr};

} // namespace

void runLift() {
    const PlaceVisit visit = enterPlace(LocationPicture::lift);
    runMenu(liftMenu);
    leavePlace(visit);
}
