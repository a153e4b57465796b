/*
 * Shows the position report until a key, over the encounter frame during an encounter and over the
 * maze frame otherwise.
 */
#include <string>
#include <vector>

#include "encounters/encounter_screen.h"
#include "items/position_report.h"
#include "shell/game_frames.h"
#include "shell/place_kit.h"
#include "shell/place_kit_loop.h"
#include "shell/text_console.h"
#include "world/player_record.h"

namespace {

const std::vector<std::string> noKeys;

void beginReportFrame() {
    if (player.screenMode == ScreenMode::encounter) {
        drawEncounterFrame();
    } else {
        beginMazeFrame();
    }
}

} // namespace

void showPositionReport() {
    const std::string text = positionReportText();
    const auto draw = [&text] {
        // The report's three rows take rows 3 to 5, leaving the prompt at row 8 clear of them.
        drawCentredLinesFrom(3, text);
        drawCentredLinesFrom(8, "<<< Press any key to continue >>>");
    };
    holdScreen(beginReportFrame, draw, nullptr, {noKeys, true});
}
