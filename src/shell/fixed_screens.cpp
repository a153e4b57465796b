/*
 * Draws the fixed text pages. The options page and the quit question draw over a frame that the
 * caller begins and presents, while the acknowledgements run their own frame loop over two pages.
 * Each page is a table of placed lines that drawAll writes to the upper text area. Hot-key letters
 * are drawn afterwards in the highlight colour, over blanks left in the grey text.
 */
#include "shell/fixed_screens.h"

#include "shell/input.h"
#include "shell/place_kit.h"
#include "shell/text_console.h"
#include "shell/window.h"

namespace {

// One line of a fixed page: its column and row in the upper text area, and a pointer to its string
// literal.
struct PlacedText {
    int column;
    int row;
    const char* text;
};

// N is taken from the array's type, so a table of any length is drawn whole, in table order.
template <std::size_t N> void drawAll(const PlacedText (&lines)[N]) {
    for (const PlacedText& line : lines) {
        drawUpperText(line.column, line.row, line.text);
    }
}

// clang-format off
const PlacedText optionsLines[] = {
    {.column = 17, .row = 0,  .text = "Options"},
    {.column = 8,  .row = 2,  .text = "( ) Save current character"},
    {.column = 8,  .row = 4,  .text = "( ) Quit to main menu"},
    {.column = 1,  .row = 8,  .text = "Keys"},
    {.column = 1,  .row = 10, .text = "F1-F7 Hotkeys for information screens"},
    {.column = 1,  .row = 11, .text = ", .   Toggle through information screens"},
    {.column = 1,  .row = 12, .text = "I K   Move forward and backward"},
    {.column = 1,  .row = 13, .text = "J L   Turn left and right"},
    {.column = 1,  .row = 14, .text = "      (Arrow keys may also be used)"},
    {.column = 1,  .row = 15, .text = "U     Use or equip items"},
    {.column = 1,  .row = 16, .text = "0-9   Select options from menus"},
    {.column = 1,  .row = 17, .text = "A     Display mini map"},
    {.column = 1,  .row = 18, .text = "M     Display full screen map"},
    {.column = 1,  .row = 19, .text = "W     Wait for an encounter"},
    {.column = 1,  .row = 20, .text = "G     Get a weapon or item"},
    {.column = 1,  .row = 21, .text = "D     Drop a weapon or item"},
    {.column = 1,  .row = 22, .text = "C     Cast a spell"},
    {.column = 1,  .row = 23, .text = "ESC   Display this screen"},
};
// clang-format on

// clang-format off
const PlacedText creditHeadings[] = {
    {.column = 1,  .row = 3,  .text = "Quorvane Z"},
    {.column = 27, .row = 3,  .text = "Version"},
    {.column = 1,  .row = 6,  .text = "Game design"},
    {.column = 1,  .row = 9,  .text = "Programming"},
    {.column = 1,  .row = 12, .text = "The world"},
    {.column = 1,  .row = 15, .text = "Pictures"},
    {.column = 30, .row = 15, .text = "Fonts"},
    {.column = 1,  .row = 19, .text = "Music, songs"},
    {.column = 1,  .row = 22, .text = "Testing"},
};
// clang-format on

// clang-format off
const PlacedText creditNames[] = {
    {.column = 1,  .row = 4,  .text = "A game by its own team"},
    {.column = 27, .row = 4,  .text = "0.75"},
    {.column = 1,  .row = 7,  .text = "The Quorvane Z team"},
    {.column = 1,  .row = 10, .text = "The shell and world crew"},
    {.column = 1,  .row = 13, .text = "The mapmakers of the team"},
    {.column = 1,  .row = 16, .text = "Painted in our own tools"},
    {.column = 1,  .row = 17, .text = "and every glyph set by hand"},
    {.column = 1,  .row = 20, .text = "Scored and sung by the team"},
    {.column = 1,  .row = 23, .text = "Everyone, on every build"},
};
// clang-format on

// clang-format off
const PlacedText thanksLines[] = {
    {.column = 1, .row = 5,  .text = "The mapmakers   The painters"},
    {.column = 1, .row = 6,  .text = "The scribes   The tune smiths"},
    {.column = 1, .row = 7,  .text = "The dungeon diggers   The builders"},
    {.column = 1, .row = 8,  .text = "The shopkeepers   The innkeepers"},
    {.column = 1, .row = 9,  .text = "The guild masters   The healers"},
    {.column = 1, .row = 10, .text = "The testers   The bug hunters"},
    {.column = 1, .row = 11, .text = "The proof readers   The tinkerers"},
    {.column = 1, .row = 12, .text = "The lantern bearers   The scouts"},
    {.column = 1, .row = 13, .text = "The coin counters   The cooks"},
    {.column = 1, .row = 14, .text = "The bards   The storytellers"},
    {.column = 1, .row = 15, .text = "The night watch   The gatekeepers"},
    {.column = 1, .row = 16, .text = "And every player who walks in"},
};
// clang-format on

// One page, redrawn each frame until a key name (a close request too) comes.
template <std::size_t H, std::size_t N>
void showCreditsPage(const PlacedText (&headings)[H], const PlacedText (&names)[N]) {
    // Each pass begins a fresh frame, so the whole page is drawn again on every frame.
    for (;;) {
        beginFrame();
        // Headings take the highlight colour, and the title and names take the normal one. The
        // normal colour set here stays in force after the page returns.
        setHighlightTextColour();
        drawAll(headings);
        setNormalTextColour();
        drawUpperText(13, 0, "Acknowledgements");
        drawAll(names);
        presentFrame();
        // isAnyKeyPressed drains the window's events, so a close request also counts as a key and
        // ends the page.
        if (isAnyKeyPressed()) {
            return;
        }
    }
}

// The thanks page has a single heading, kept in an array so that it fits the same page template.
const PlacedText thanksHeading[] = {
    {.column = 1, .row = 3, .text = "With thanks to"},
};

} // namespace

// The page sets no colour before its lines: they take the one in force when
// it opens, and the normal colour it ends with from its second frame on.
void drawOptionsScreen() {
    drawAll(optionsLines);
    // The blank before each letter draws nothing, so S and Q land in column 9, inside the brackets
    // of the lines drawn above.
    setHighlightTextColour();
    drawUpperText(8, 2, " S");
    drawUpperText(8, 4, " Q");
    // drawHotKeyText ends in the normal colour, and the page's lines take that colour on the next
    // frame.
    drawHotKeyText(TextArea::upper, 13, 7, "Or ESC to cancel", "   ESC");
}

void drawQuitPrompt() {
    drawUpperText(6, 11, " Are you sure you want to quit?");
    // The yes/no line sits two rows below the question, with Y and N highlighted.
    drawYesNoLine(TextArea::upper, 16, 13);
}

void showAcknowledgements() {
    // The two pages run one after the other: a key ends the first, and the next frame shows the
    // second.
    showCreditsPage(creditHeadings, creditNames);
    showCreditsPage(thanksHeading, thanksLines);
}
