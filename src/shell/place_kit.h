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
//       {.column = centredColumn, .text = "How may I be of service?"},
//       {.key = "1", .column = 2, .row = 2, .text = "1) Open, or 2) Close an account",
//        .hotKeys = "1           2", .action = openAccount},
//       {.key = "2", .action = closeAccount}, // a second key on the line above
//       {.key = "8", .column = 2, .row = 7, .text = "8) Apply for a job", .hotKeys = "8",
//        .action = applyForJob},
//       {.key = "0", .column = 2, .row = 8, .text = "0) Leave", .hotKeys = "0"},
//       {.key = "down"}}, // leaves like "0"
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

#include "shell/closed_door_screens.h"
#include "shell/frame_starter.h"
#include "shell/hot_keys.h"
#include "shell/payment.h"
#include "shell/place_menu.h"
#include "shell/place_visit.h"
#include "shell/question_screens.h"
#include "shell/scrolled_list_screens.h"
