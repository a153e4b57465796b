// The screens that wait for a key: answers, Yes/No, any key, and the
// message screens until SPACE or any key.
#include "shell/question_screens.h"

#include "shell/place_kit_loop.h"
#include "shell/text_console.h"

const char* const pressSpaceFooter = "( Press SPACE to continue )";
const char* const pressAKeyFooter = "( Press a key )";

namespace {

// Footers go on this row whatever firstRow is, so message text long enough to reach row 9 shares
// that row with the footer.
constexpr std::int32_t footerRow = 9;

const std::vector<std::string> spaceOnly = {"SPACE"};
const std::vector<std::string> yesOrNo = {"Y", "N"};

// A null drawer draws nothing, and the frame stays as the frame starter left it.
void drawDrawer(ScreenDrawer draw) {
    if (draw != nullptr) {
        draw();
    }
}

std::string holdMessage(FrameStarter beginFrame, std::int32_t firstRow, const std::string& text,
                        const std::string& footer, const KeyRule& rule) {
    // The lambda captures by reference, which holds because holdScreen runs it only before
    // holdMessage returns.
    const auto draw = [&] {
        drawCentredLinesFrom(firstRow, text);
        if (!footer.empty()) {
            drawCentredLinesFrom(footerRow, footer);
        }
    };
    // Message screens pass no pause between polls.
    return holdScreen(beginFrame, draw, nullptr, rule);
}

} // namespace

std::string waitForAnswer(FrameStarter beginFrame, ScreenDrawer draw,
                          const std::vector<std::string>& answers, PollPause pause) {
    // The drawer is copied into the lambda so a null one is allowed. With false, the list holds
    // the keys that end the screen; waitForAnyKey passes true so that its list holds the keys that
    // do not.
    return holdScreen(beginFrame, [draw] { drawDrawer(draw); }, pause, {answers, false});
}

bool askYesNo(FrameStarter beginFrame, ScreenDrawer draw, PollPause pause) {
    // Only "Y" or "N" can come back, so any answer but "Y" means No.
    return waitForAnswer(beginFrame, draw, yesOrNo, pause) == "Y";
}

std::string waitForAnyKey(FrameStarter beginFrame, ScreenDrawer draw,
                          const std::vector<std::string>& ignoredKeys) {
    return holdScreen(beginFrame, [draw] { drawDrawer(draw); }, nullptr, {ignoredKeys, true});
}

void showUntilSpace(FrameStarter beginFrame, std::int32_t firstRow, const std::string& text,
                    const std::string& footer) {
    // The key is dropped because only SPACE can end this screen.
    holdMessage(beginFrame, firstRow, text, footer, {spaceOnly, false});
}

std::string showUntilAnyKey(FrameStarter beginFrame, std::int32_t firstRow, const std::string& text,
                            const std::string& footer,
                            const std::vector<std::string>& ignoredKeys) {
    return holdMessage(beginFrame, firstRow, text, footer, {ignoredKeys, true});
}
