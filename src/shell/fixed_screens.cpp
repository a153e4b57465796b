#include "shell/fixed_screens.h"

#include "shell/input.h"
#include "shell/place_kit.h"
#include "shell/text_console.h"
#include "shell/window.h"

namespace {

struct PlacedText {
    int column;
    int row;
    const char* text;
};

template <std::size_t N> void drawAll(const PlacedText (&lines)[N]) {
    for (const PlacedText& line : lines) {
        drawUpperText(line.column, line.row, line.text);
    }
}

const PlacedText optionsLines[] = {
    {17, 0, "Options"},
    {8, 2, "( ) Save current character"},
    {8, 4, "( ) Quit to main menu"},
    {1, 8, "Keys"},
    {1, 10, "F1-F7 Hotkeys for information screens"},
    {1, 11, ", .   Toggle through information screens"},
    {1, 12, "I K   Move forward and backward"},
    {1, 13, "J L   Turn left and right"},
    {1, 14, "      (Arrow keys may also be used)"},
    {1, 15, "U     Use or equip items"},
    {1, 16, "0-9   Select options from menus"},
    {1, 17, "A     Display mini map"},
    {1, 18, "M     Display full screen map"},
    {1, 19, "W     Wait for an encounter"},
    {1, 20, "G     Get a weapon or item"},
    {1, 21, "D     Drop a weapon or item"},
    {1, 22, "C     Cast a spell"},
    {1, 23, "ESC   Display this screen"},
};

const PlacedText creditHeadings[] = {
    {1, 3, "Quorvane Z"},  {27, 3, "Version"},      {1, 6, "Game design"},
    {1, 9, "Programming"}, {1, 12, "The world"},    {1, 15, "Pictures"},
    {30, 15, "Fonts"},     {1, 19, "Music, songs"}, {1, 22, "Testing"},
};

const PlacedText creditNames[] = {
    {1, 4, "A game by its own team"},       {27, 4, "0.75"},
    {1, 7, "The Quorvane Z team"},          {1, 10, "The shell and world crew"},
    {1, 13, "The mapmakers of the team"},   {1, 16, "Painted in our own tools"},
    {1, 17, "and every glyph set by hand"}, {1, 20, "Scored and sung by the team"},
    {1, 23, "Everyone, on every build"},
};

const PlacedText thanksLines[] = {
    {1, 5, "The mapmakers   The painters"},       {1, 6, "The scribes   The tune smiths"},
    {1, 7, "The dungeon diggers   The builders"}, {1, 8, "The shopkeepers   The innkeepers"},
    {1, 9, "The guild masters   The healers"},    {1, 10, "The testers   The bug hunters"},
    {1, 11, "The proof readers   The tinkerers"}, {1, 12, "The lantern bearers   The scouts"},
    {1, 13, "The coin counters   The cooks"},     {1, 14, "The bards   The storytellers"},
    {1, 15, "The night watch   The gatekeepers"}, {1, 16, "And every player who walks in"},
};

// One page, redrawn each frame until a key name (a close request too) comes.
template <std::size_t H, std::size_t N>
void showCreditsPage(const PlacedText (&headings)[H], const PlacedText (&names)[N]) {
    for (;;) {
        beginFrame();
        setHighlightTextColour();
        drawAll(headings);
        setNormalTextColour();
        drawUpperText(13, 0, "Acknowledgements");
        drawAll(names);
        presentFrame();
        if (isAnyKeyPressed()) {
            return;
        }
    }
}

const PlacedText thanksHeading[] = {{1, 3, "With thanks to"}};

} // namespace

// The page sets no colour before its lines: they take the one in force when
// it opens, and the normal colour it ends with from its second frame on.
void drawOptionsScreen() {
    drawAll(optionsLines);
    setHighlightTextColour();
    drawUpperText(8, 2, " S");
    drawUpperText(8, 4, " Q");
    drawHotKeyText(TextArea::upper, 13, 7, "Or ESC to cancel", "   ESC");
}

void drawQuitPrompt() {
    drawUpperText(6, 11, " Are you sure you want to quit?");
    drawYesNoLine(TextArea::upper, 16, 13);
}

void showAcknowledgements() {
    showCreditsPage(creditHeadings, creditNames);
    showCreditsPage(thanksHeading, thanksLines);
}
