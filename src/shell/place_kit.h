// The place kit: the screens that every place shares, so that a place is its
// own states and tables calling these instead of a copy of each loop.
//
// A shop in a page (the visit state is static in the shop's own file):
//
//   namespace {
//   std::int32_t scroll = 0;      // kept between visits where the rules say so
//   std::vector<PriceRow> wares;  // filled from the day's stock on entry
//   void drawWelcome() {
//       drawText(13, 0, "Welcome Stranger!");
//       drawYesNoLine(TextArea::lower, centredColumn, 5);
//       showCoinsInCopper();
//   }
//   std::int32_t endAtColumn40(std::int32_t price) { ... }
//   const PriceList wareList = {beginLocationFrame, "What would you like? (  to leave)",
//                               "                      0          ", "( ) ", "",
//                               endAtColumn40, showCoinsInCopper};
//   } // namespace
//
//   void runShop() {
//       const PlaceVisit visit = enterPlace(picture, {{x1, y1}, {x2, y2}});
//       if (!isOpen) {
//           showClosedDoor(beginLocationFrame, shop.openingHour, shop.closingHour);
//       } else if (askYesNo(beginLocationFrame, drawWelcome)) {
//           const std::int32_t pick = runPriceList(wareList, wares, scroll);
//           if (pick >= 0 && hasRoomForObjects(1) && payIfAffordable(0, 0, wares[pick].price)) {
//               addClothingCarried(...);
//               showUntilSpace(beginLocationFrame, 1, "Right away!");
//           }
//       }
//       leavePlace(visit);
//   }
//
// A menu is a table of rows; an action returns true to show the menu again:
//
//   bool openAccount() { ...; return true; }
//   bool applyForJob() { ...; workHours(beginLocationFrame, 2, "WORKING", hours); return true; }
//   const PlaceMenu bankMenu = {beginLocationFrame, TextArea::lower, {
//       {"", centredColumn, 0, "How may I be of service?", "", nullptr},
//       {"1", 2, 2, "1) Open, or 2) Close an account", "1           2", openAccount},
//       {"2", 0, 0, "", "", closeAccount}, // a second key on the line above
//       {"8", 2, 7, "8) Apply for a job", "8", applyForJob},
//       {"0", 2, 8, "0) Leave", "0", nullptr},
//       {"down", 0, 0, "", "", nullptr}}, // leaves like "0"
//       showCoinsInCopper};
//   ...  runMenu(bankMenu); // returns the row that ended it
//
// A place with many screens keeps its screen in one state value instead: its
// actions set the next screen and return false.
//
// Frame starters are plain functions (beginLocationFrame, beginMazeFrame, a
// place's song frame, beginFrame for a bare page), so a later frame start is
// passed the same way. Tests speed the work hours up through
// setPauseHookForTests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/text_area.h"

using FrameStarter = void (*)();
// Draws a screen's text over the frame its starter began.
using ScreenDrawer = void (*)();
// Runs between two polls of a screen that draws nothing.
using PollPause = void (*)();

// Entering and leaving

struct PlaceCell {
    std::int32_t x;
    std::int32_t y;
};

// A place names its song; the shell's one place stream plays it.
struct PlaceSong {
    std::string musicFile;   // path from the game folder
    std::string lyricScript; // bare name, as loadLyricScript takes it; "" for a tune without words
};

// What a visit must undo when it ends.
struct PlaceVisit {
    bool playsSong = false; // this visit started the place's song and has not stopped it
};

// A picture number outside 1 to 25: the picture shown stays.
constexpr std::int32_t keepPicture = 0;

// enterPlace, which marks the building seen on the automap, is the world's
// (world/enter_place.h).
// Starts a song later in the visit (after a first frame, say), its lyrics
// from their start; leaving stops it. False when the music file could not be
// opened (the place stays silent).
bool startPlaceSong(PlaceVisit& visit, const PlaceSong& song);
// F1: the last song's lyrics from their start again, and the song too when
// its file opened.
void restartPlaceSong();
// Silences the visit's song for the rest of the visit.
void stopPlaceSong(PlaceVisit& visit);
// Whether the last song started opened its file.
bool placeSongOpened();
// Stops the visit's song and steps back onto the cell the player came from.
void leavePlace(const PlaceVisit& visit);
// Stops the visit's song and sets the player down at (x, y) on the maze, for
// the places that move the player instead of stepping back.
void leavePlaceAt(const PlaceVisit& visit, std::int32_t x, std::int32_t y, float cellOffset);

// Hot keys: grey text with gaps, blue letters over the gaps

// A column that centres the text in the 40 columns.
constexpr std::int32_t centredColumn = 0;

void drawAreaText(TextArea area, std::int32_t column, std::int32_t row, const std::string& text);
// The text in grey, then hotKeys in blue at the same column (blanks draw
// nothing), then grey again. A column of centredColumn centres the text.
void drawHotKeyText(TextArea area, std::int32_t column, std::int32_t row, const std::string& text,
                    const std::string& hotKeys);
// "( es or  o)" with Y and N in blue.
void drawYesNoLine(TextArea area, std::int32_t column, std::int32_t row);

// Waiting for keys. Every screen shows frame after frame (start, draw,
// presentFrame, readKeyName) and a frame without a key keeps it. A null
// frame starter draws nothing: the keys are read from the screen already
// shown, with the pause between polls.

// Until one of the answers; returns it.
std::string waitForAnswer(FrameStarter beginFrame, ScreenDrawer draw,
                          const std::vector<std::string>& answers, PollPause pause = nullptr);
// Until "Y" (true) or "N" (false).
bool askYesNo(FrameStarter beginFrame, ScreenDrawer draw, PollPause pause = nullptr);
// Until any key but the ignored ones; returns it.
std::string waitForAnyKey(FrameStarter beginFrame, ScreenDrawer draw,
                          const std::vector<std::string>& ignoredKeys = {});

// The footers that the message screens put on row 9.
extern const char* const pressSpaceFooter; // "( Press SPACE to continue )"
extern const char* const pressAKeyFooter;  // "( Press a key )"

// The text ("@" breaks rows) centred from firstRow, and the footer centred on
// row 9 unless empty, until "SPACE".
void showUntilSpace(FrameStarter beginFrame, std::int32_t firstRow, const std::string& text,
                    const std::string& footer = "");
// The same until any key but the ignored ones; returns the key.
std::string showUntilAnyKey(FrameStarter beginFrame, std::int32_t firstRow, const std::string& text,
                            const std::string& footer = pressAKeyFooter,
                            const std::vector<std::string>& ignoredKeys = {});

// Menus

// Returns true to show the menu again, false to end it.
using MenuAction = bool (*)();

struct MenuRow {
    std::string key;     // the key name that picks the row; "" for a line only shown
    std::int32_t column; // or centredColumn
    std::int32_t row;
    std::string text;    // grey, gaps left for the hot keys; "" for a key without a line
    std::string hotKeys; // blue over the gaps
    MenuAction action;   // null ends the menu
};

struct PlaceMenu {
    FrameStarter beginFrame;
    TextArea area;
    std::vector<MenuRow> rows;
    ScreenDrawer drawMore; // after the rows: a purse line, text that changes; may be null
};

void drawMenu(const PlaceMenu& menu);
// Until a row's key whose action ends the menu (keys it does not list are
// ignored); returns that row.
const MenuRow& runMenu(const PlaceMenu& menu);
// Something other than a key that may end a menu (a visitor arriving); asked
// once before every frame.
using MenuWatch = bool (*)();
// runMenu, ended also when the watch turns true: then before that frame is
// drawn, and no row (null) is returned.
const MenuRow* runMenuWatching(const PlaceMenu& menu, MenuWatch watch);

// The six-row scrolled price list

struct PriceRow {
    std::string name;
    std::int32_t price;
};

struct PriceList {
    FrameStarter beginFrame;
    std::string title;        // centred on row 0
    std::string titleHotKeys; // the blue "0" over its gap
    std::string rowPrefix;    // before each name from column 1: "( ) ", or "  ) " for "1) "
    std::string unitWord;     // "silvers", "coppers" at column 34, or ""
    std::int32_t (*priceColumn)(std::int32_t price); // where a price starts (required)
    ScreenDrawer purseLine;                          // showCoinsInCopper or InSilver
};

constexpr std::int32_t listRowsShown = 6;
// What runPriceList returns besides a row: "0" and "ESC".
constexpr std::int32_t listGoBack = -1;
constexpr std::int32_t listLeave = -2;

// Rows from scroll to scroll + 5 with the digits 1 to 6 in blue, "}" above
// while there is more and "{" below until the last row is on the last line
// (so always on a list of fewer than six rows); "up" and "down" move the
// scroll by one (kept for the caller). Returns the row picked, listGoBack or
// listLeave.
std::int32_t runPriceList(const PriceList& list, const std::vector<PriceRow>& rows,
                          std::int32_t& scroll);

// The closed door

// "morning" below 12, "afternoon" to 17, "evening" after.
const char* hourWord(std::int32_t hour);
// "Sorry, we are closed..." with the opening hours in words and
// "( Press a key )", until any key but the ignored ones.
void showClosedDoor(FrameStarter beginFrame, std::int32_t openingHour, std::int32_t closingHour,
                    const std::vector<std::string>& ignoredKeys = {});

// Money

// Pays when the purse holds the price; false, and nothing taken, when not.
// Room for what is bought is the object buffer's hasRoomForObjects.
bool payIfAffordable(std::int32_t gold, std::int32_t silver, std::int32_t copper);
