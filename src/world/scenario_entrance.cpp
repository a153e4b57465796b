#include "world/scenario_entrance.h"

#include <string>

#include "shell/place_kit.h"
#include "shell/status_header.h"
#include "shell/window.h"

void showScenarioEntrance(std::int32_t entrance) {
    const std::string place = entrance == palaceEntranceCode ? "the Palace" : "the Wilderness";
    const PlaceVisit visit = enterPlace(keepPicture);
    // A bare page under the status header, no picture.
    const FrameStarter beginEntranceFrame = [] {
        beginFrame();
        drawStatusHeader();
    };
    // Neither scenario exists, so every answer but "up" is a no.
    showUntilAnyKey(beginEntranceFrame, 0,
                    "You are at an entrance to@" + place +
                        "@@Are you sure you want to enter this@scenario? (Y or N)",
                    "", {"up"});
    leavePlace(visit);
}
