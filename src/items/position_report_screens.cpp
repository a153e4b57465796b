/*
 * Shows the position report in the item dialog frame until a key, with the report from row 3 and
 * the prompt at row 8.
 */
#include "items/position_report_screens.h"

#include <string>
#include <vector>

#include "items/get_and_drop_screens.h"
#include "items/position_report.h"
#include "shell/place_kit.h"
#include "shell/place_kit_loop.h"
#include "shell/text_console.h"

namespace {

const std::vector<std::string> noKeys;

} // namespace

void showPositionReport() {
    const std::string text = positionReportText();
    const auto draw = [&text] {
        drawCentredLinesFrom(3, text);
        drawCentredLinesFrom(8, "<<< Press any key to continue >>>");
    };
    holdScreen(beginItemDialogFrame, draw, nullptr, {noKeys, true});
}
