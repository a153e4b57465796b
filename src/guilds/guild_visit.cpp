// A visit to a guild hall: the song, the rivals turned away, the first-visit
// lesson, the welcome and the application, the member menus, the ring, the
// curses, the locker, the spells and the farewell, as one screen state.
#include "guilds/guild_visit.h"

#include <string>
#include <vector>

#include "guilds/guild_rules.h"
#include "guilds/guild_tables.h"
#include "guilds/spell_lesson_screens.h"
#include "items/guild_locker_screens.h"
#include "items/inventory_screens.h"
#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "shell/coins.h"
#include "shell/location_pictures.h"
#include "shell/place_kit.h"
#include "shell/prompts.h"
#include "shell/song_files.h"
#include "shell/song_frame.h"
#include "shell/text_console.h"
#include "world/building_cells.h"
#include "world/game_types.h"
#include "world/player_record.h"

namespace {

// guildTable row 5. runGuild passes darkWizardsCells to enterPlace only for this hall, and an
// empty cell set for every other hall.
constexpr std::int32_t darkWizards = 5;
constexpr std::int32_t lockerChargeCode = 1012;

// Each value is one step of the visit. runScreen runs the step for the current value, that step
// sets the next value, and runGuild loops until it reads leave.
enum class Screen {
    leave,
    refusal,
    lesson,
    welcome,
    application,
    choice,
    fullDues,
    associateDues,
    greeting,
    fullMenu,
    associateMenu,
    ringCharges,
    ringReplacement,
    curses,
    locker,
    spellList,
    practice,
    resignation,
    farewell,
};

// One visit's screen; the actions of the menus set it.
Screen screen = Screen::leave;

// The trailing space lets the player's name follow directly. A sex value other than male or female
// gives an empty title.
std::string brotherOrSister() {
    if (player.sex == Sex::male) {
        return "Brother ";
    }
    if (player.sex == Sex::female) {
        return "Sister ";
    }
    return "";
}

// The name line of the greetings: empty for a player of neither sex.
std::string addressed(const std::string& before, const std::string& after) {
    const std::string title = brotherOrSister();
    // With a title, "Welcome " and "!" give Welcome Brother followed by the name and "!". Without
    // a title the whole line is empty, name included.
    return title.empty() ? "" : before + title + player.name + after;
}

// Returns the menu that fits the membership held now: full, associate, or leave for none. A screen
// that returns here after a membership change therefore lands in the right place. currentGuild is
// bounds-checked before the read.
Screen memberMenu() {
    const std::int32_t m = currentGuild >= 0 && currentGuild < guildCount
                               ? player.guildMembership[currentGuild]
                               : GuildMembership::none;
    switch (memberMenuFor(m)) {
    case MemberMenu::full:
        return Screen::fullMenu;
    case MemberMenu::associate:
        return Screen::associateMenu;
    default:
        return Screen::leave;
    }
}

// Shows the text from the given row on the song frame and waits for a key, with an empty prompt.
void showUntilKey(std::int32_t row, const std::string& text) {
    showUntilAnyKey(beginSongFrame, row, text, "");
}

void showNoFunds() {
    showUntilKey(2, "You have not the funds!");
}

// A ring must fit in the object buffer before anything is paid for it.
bool roomForRing(bool ringCarried) {
    // A joining takes over a ring that is already carried, so that ring needs no new object row.
    if (ringCarried || canAddObject()) {
        return true;
    }
    showUntilKey(2, "Thou canst carry no more!@@Make some room and come back.");
    return false;
}

bool ringCarried() {
    return isQuestItemCarried(QuestItem::guildRing) == 1;
}

enum class RingGift { joining, replacement };

// Joining takes over the carried ring if any and names it after the guild; a
// replacement is a new ring on the square that keeps the name it had, "Guild
// Ring" in a new run until the next full joining. Either is made a carried
// guild ring.
void giveRing(RingGift gift) {
    const bool joining = gift == RingGift::joining;
    std::int32_t row = joining ? findCarriedQuestItem(QuestItem::guildRing) : noObjectRow;
    // When the row found is outside the object buffer, a new ring is added on the floor. When that
    // also fails, the player is given nothing.
    if (row < 0 || row >= objectBufferSize) {
        row = addQuestItemOnFloor(QuestItem::guildRing);
    }
    if (row < 0 || row >= objectBufferSize) {
        return;
    }
    objectBuffer[row].type = 201;
    objectBuffer[row].location = ObjectLocation::carried;
    const std::int32_t item = objectBuffer[row].tableIndex;
    // Only a joining renames, and only when the table index is in range. The name is written to
    // the questItemTable row, not to the object.
    if (joining && item >= 0 && item < questItemKindCount) {
        questItemTable[item].name = ringName(currentGuild);
    }
}

// Menu actions that switch screen end with this false. Actions that stay on the same menu, such as
// F1 or a locker deposit, return true.
bool goTo(Screen next) {
    screen = next;
    return false;
}

// The visit's screens

void refusal() {
    // Ends the visit at once. firstScreen sends the player here before any membership or lesson
    // check.
    showUntilKey(2, "Leave!  Thou art not wanted here scum!");
    screen = Screen::leave;
}

// The lesson's stat changes are made before its text is shown. The first-visit flag is set
// afterwards, so firstScreen does not offer this hall's lesson to the character again.
void lesson() {
    const std::string text = applyFirstVisitLesson(player, currentGuild);
    showUntilAnyKey(beginSongFrame, 1, text, "< Press any key to continue >",
                    {"up", "down", "I", "K"});
    player.guildFirstVisit[currentGuild] = true;
    screen = Screen::welcome;
}

// Key 1 goes to the application, 0 and down end the visit, and F1 restarts the song and keeps the
// menu up.
void welcome() {
    const PlaceMenu menu = {beginSongFrame,
                            TextArea::lower,
                            {{.column = centredColumn,
                              .row = 1,
                              .text = "Welcome to the " + guildTable[currentGuild].name + "."},
                             {.key = "1",
                              .column = 6,
                              .row = 3,
                              .text = "(1) Apply for Guild membership.",
                              .action = [] { return goTo(Screen::application); }},
                             {.key = "0",
                              .column = 6,
                              .row = 5,
                              .text = "(0) Leave.",
                              .action = [] { return goTo(Screen::leave); }},
                             {.key = "down", .action = [] { return goTo(Screen::leave); }},
                             {.key = "F1",
                              .action =
                                  [] {
                                      restartPlaceSong();
                                      return true;
                                  }}},
                            nullptr};
    runMenu(menu);
}

// Shown to members on arrival and after an associate joining; it then hands over to the member
// menu for the membership held.
void greeting() {
    showUntilKey(2, addressed("Welcome ", "!"));
    screen = memberMenu();
}

// The locker is a full member's: an associate's menu has no row 6.
void runMemberMenu(const std::string& firstLine, Screen onFirst, bool withLocker) {
    // The row actions capture nothing, so the target of key 1 is passed in through this static,
    // which is set before each menu is built.
    static Screen firstChoice = Screen::leave;
    firstChoice = onFirst;
    PlaceMenu menu = {beginSongFrame,
                      TextArea::lower,
                      {{.key = "1",
                        .column = 8,
                        .row = 1,
                        .text = firstLine,
                        .action = [] { return goTo(firstChoice); }},
                       {.key = "2",
                        .column = 8,
                        .row = 2,
                        .text = "(2) Have curses removed",
                        .action = [] { return goTo(Screen::curses); }},
                       {.key = "3",
                        .column = 8,
                        .row = 3,
                        .text = "(3) Learn Guild spells",
                        .action = [] { return goTo(Screen::spellList); }},
                       {.key = "4",
                        .column = 8,
                        .row = 4,
                        .text = "(4) Practice Guild spells",
                        .action = [] { return goTo(Screen::practice); }},
                       {.key = "5",
                        .column = 8,
                        .row = 5,
                        .text = "(5) Resign from the Guild",
                        .action = [] { return goTo(Screen::resignation); }}},
                      nullptr};
    // Key 6 is added only for full members. Key 0 stays on row 7 either way, so an associate's
    // menu has a blank row 6.
    if (withLocker) {
        menu.rows.push_back({.key = "6",
                             .column = 8,
                             .row = 6,
                             .text = "(6) Check your Guild Locker",
                             .action = [] { return goTo(Screen::locker); }});
    }
    // Leaving from the member menu goes through the farewell screen instead of ending at once.
    menu.rows.push_back({.key = "0", .column = 8, .row = 7, .text = "(0) Leave", .action = [] {
                             return goTo(Screen::farewell);
                         }});
    runMenu(menu);
}

// Only the proclamation is shown here; the visit then returns to the member menu.
void curses() {
    showUntilKey(1, "The Guild Master performs a few@chants and gestures and then@proclaims@@"
                    "\"All curses have been removed,@" +
                        addressed("", ".\""));
    screen = memberMenu();
}

// Deposit and withdrawal return true and keep this menu up. Key 0 returns to whichever member menu
// the current membership calls for.
void locker() {
    const PlaceMenu menu = {beginSongFrame,
                            TextArea::lower,
                            {{.column = centredColumn, .row = 1, .text = "You are at your locker."},
                             {.column = centredColumn, .row = 2, .text = "What do you want to do?"},
                             {.key = "1",
                              .column = 8,
                              .row = 4,
                              .text = "(1) Make a deposit",
                              .action =
                                  [] {
                                      runInventoryPages(InventoryMode::deposit);
                                      return true;
                                  }},
                             {.key = "2",
                              .column = 8,
                              .row = 5,
                              .text = "(2) Make a withdrawal",
                              .action =
                                  [] {
                                      runInventoryPages(InventoryMode::withdrawal);
                                      return true;
                                  }},
                             {.key = "0",
                              .column = 8,
                              .row = 7,
                              .text = "(0) Go back to main room",
                              .action = [] { return goTo(memberMenu()); }}},
                            nullptr};
    runMenu(menu);
}

void farewell() {
    showUntilKey(2, "Come again soon,@@" + addressed("", "."));
    screen = Screen::leave;
}

// Membership and the ring

void application() {
    // The refusals are tried level first, then the lower and then the upper alignment bound, and
    // each one ends the visit.
    switch (joinRefusal(player.level, player.alignment, currentGuild)) {
    case JoinRefusal::inexperienced:
        showUntilAnyKey(
            beginSongFrame, 2,
            "I am deeply sorry but you have not@@the experience to join our guild yet.");
        screen = Screen::leave;
        return;
    case JoinRefusal::tooDark:
        showUntilKey(2, "I am sorry but your soul is too dark@@to become a member of our guild.");
        screen = Screen::leave;
        return;
    case JoinRefusal::tooRighteous:
        showUntilKey(2, "I am sorry, but you are too righteous@@to become a member of our guild.");
        screen = Screen::leave;
        return;
    case JoinRefusal::none:
        break;
    }
    // A full membership anywhere, this guild's included, leads to the choice between full and
    // associate. Otherwise the applicant goes straight to the full dues.
    screen = hasFullMembership(player.guildMembership) ? Screen::choice : Screen::fullDues;
}

void drawOneFullMembership() {
    drawCentredLinesFrom(2, "You can only have full membership@"
                            "privileges in but one guild.@@Do you want:");
}

// Only keys 1 and 2 are listed; choice treats any answer other than 1 as associate.
const PlaceMenu membershipChoice = {
    beginSongFrame,
    TextArea::lower,
    {{.key = "1", .column = 7, .row = 7, .text = "(1) Full membership or"},
     {.key = "2", .column = 7, .row = 8, .text = "(2) Associate membership"}},
    drawOneFullMembership};

void choice() {
    const std::string key = runMenu(membershipChoice).key;
    screen = key == "1" ? Screen::fullDues : Screen::associateDues;
}

// Read by the dues drawer, which captures nothing; askDues sets it just before asking.
std::int32_t duesShown = 0;

// True on "Y" with the silvers in the purse (nothing is taken yet); the
// no-funds screen when they are not.
bool agreedAndAffordable(ScreenDrawer draw, std::int32_t silvers) {
    // The question comes first and the purse check second, so the price is shown before any
    // no-funds screen. No coins move here.
    if (!askYesNo(beginSongFrame, draw)) {
        return false;
    }
    if (!canAfford(0, silvers, 0)) {
        showNoFunds();
        return false;
    }
    return true;
}

bool askDues(std::int32_t dues) {
    duesShown = dues;
    return agreedAndAffordable(
        [] {
            drawCentredLinesFrom(2, "Dues are " + std::to_string(duesShown) +
                                        " silvers.@@Do you still wish to join? (Y or N)");
            showCoinsInSilver();
        },
        dues);
}

// screen is set to leave first, so every refusal or early return ends the visit. The steps then
// run in order: dues agreed and affordable, room for the ring, welcome text, payment, membership
// change and ring. Nothing is paid unless there is room for the ring.
void fullDues() {
    const GuildRecord& guild = guildTable[currentGuild];
    screen = Screen::leave;
    if (!askDues(guild.fullDues)) {
        return;
    }
    const bool carried = ringCarried();
    if (!roomForRing(carried)) {
        return;
    }
    const std::int32_t rival = guild.enemyGuild;
    // An enemyGuild outside the table leaves the rival's name empty in the welcome text.
    const std::string rivalName =
        rival >= 0 && rival < guildCount ? guildTable[rival].name : std::string();
    showUntilAnyKey(beginSongFrame, 1,
                    "You are now part of our ancient order!@We give you your own Guild Ring to@"
                    "store spell energy and identify yourself@to other members.  Wear it with "
                    "pride!@You may also keep your valuables safe@in your guild locker. Beware "
                    "of anyone@from the " +
                        rivalName + "!",
                    "<<< Press any key to continue >>>");
    payCoins(0, guild.fullDues, 0);
    // joinInFull also refills the ring's charges. It runs before giveRing, which names the ring
    // after currentGuild.
    joinInFull(player, currentGuild);
    giveRing(RingGift::joining);
    screen = Screen::fullMenu;
}

// An associate gets no ring, so there is no room check. The greeting that follows opens the
// associate menu.
void associateDues() {
    const GuildRecord& guild = guildTable[currentGuild];
    screen = Screen::leave;
    if (!askDues(guild.associateDues)) {
        return;
    }
    payCoins(0, guild.associateDues, 0);
    joinAsAssociate(player, currentGuild);
    screen = Screen::greeting;
}

// The number of charges being bought, kept outside ringCharges because its drawer captures
// nothing.
std::int32_t ringChargeAmount = 0;

// Each charge costs one silver: the same amount is checked, paid and added. Every path returns to
// the full member menu. A full ring, a zero answer, a no or a short purse changes nothing.
void ringCharges() {
    screen = Screen::fullMenu;
    if (player.guildRingCharges >= maxRingCharges) {
        showUntilKey(2, "Your ring is fully charged!");
        return;
    }
    // An answer larger than the ring's room is cut down to the room, and a negative answer becomes
    // 0, which ends the screen without a question.
    ringChargeAmount =
        ringChargesToBuy(askDepositAmount(lockerChargeCode), player.guildRingCharges);
    if (ringChargeAmount == 0) {
        return;
    }
    const bool agreed = agreedAndAffordable(
        [] {
            drawCentredLinesFrom(2, "That will cost " + std::to_string(ringChargeAmount) +
                                        " silvers.@@Are you sure? (Y or N)");
            showCoinsInSilver();
        },
        ringChargeAmount);
    if (!agreed) {
        return;
    }
    payCoins(0, ringChargeAmount, 0);
    addRingCharges(player, ringChargeAmount);
}

// Besides the new ring, the replacement refills the charges to maxRingCharges.
void ringReplacement() {
    screen = Screen::fullMenu;
    const bool agreed = agreedAndAffordable(
        [] {
            drawCentredLinesFrom(2, "It will cost 120 silvers to@@replace your ring.@@"
                                    "Are you sure? (Y or N)");
            showCoinsInSilver();
        },
        ringReplacementPrice);
    // The lost ring stays wherever it lies; the new one needs a row of its
    // own, found before anything is paid.
    if (!agreed || !roomForRing(false)) {
        return;
    }
    payCoins(0, ringReplacementPrice, 0);
    giveRing(RingGift::replacement);
    player.guildRingCharges = maxRingCharges;
}

// Answering no returns to the member menu. On yes, a full member's carried ring is marked gone,
// and resignMembership then empties the locker shared by all guilds, for an associate too.
void resignation() {
    const bool yes = askYesNo(beginSongFrame, [] {
        drawCentredLinesFrom(2, "Are you sure you want to@@terminate your membership? (Y or N)");
    });
    if (!yes) {
        screen = memberMenu();
        return;
    }
    if (player.guildMembership[currentGuild] == GuildMembership::full) {
        const std::int32_t row = findCarriedQuestItem(QuestItem::guildRing);
        if (row >= 0 && row < objectBufferSize) {
            setObjectLocation(row, ObjectLocation::gone);
        }
    }
    resignMembership(player, currentGuild);
    showUntilKey(2, addressed("Farewell ", "."));
    screen = Screen::leave;
}

// The song by scenario and the guild's kind.
PlaceSong guildSong() {
    // In the City every guild uses the City guild song; elsewhere the song follows the guild's
    // kind. guildPicture below chooses in the same way.
    if (player.scenario == Scenario::city) {
        return placeSong(Song::cityGuild);
    }
    if (guildTable[currentGuild].kind == GuildKind::evil) {
        return placeSong(Song::evilGuild);
    }
    return placeSong(Song::goodGuild);
}

std::int32_t guildPicture() {
    if (player.scenario == Scenario::city) {
        return LocationPicture::cityGuild;
    }
    return guildTable[currentGuild].kind == GuildKind::evil ? LocationPicture::evilGuild
                                                            : LocationPicture::goodGuild;
}

// The order of checks decides precedence. A rival membership refuses even a member of this guild,
// members skip the lesson, and only rows below 12 with no recorded first visit get one. Example: a
// Thieves member (enemy 8) entering the Wizards of Law hall is refused.
Screen firstScreen() {
    if (isRefusedAsRival(player.guildMembership, currentGuild)) {
        return Screen::refusal;
    }
    if (memberMenuFor(player.guildMembership[currentGuild]) != MemberMenu::none) {
        return Screen::greeting;
    }
    if (currentGuild < lessonGuildCount && !player.guildFirstVisit[currentGuild]) {
        return Screen::lesson;
    }
    return Screen::welcome;
}

// Runs one screen. Spell learning and practice are handled by the spell lesson screens, and
// afterwards the visit returns to the member menu.
void runScreen() {
    switch (screen) {
    case Screen::refusal:
        return refusal();
    case Screen::lesson:
        return lesson();
    case Screen::welcome:
        return welcome();
    case Screen::application:
        return application();
    case Screen::choice:
        return choice();
    case Screen::fullDues:
        return fullDues();
    case Screen::associateDues:
        return associateDues();
    case Screen::greeting:
        return greeting();
    case Screen::fullMenu:
        // The first row of the full member menu depends on the ring: a carried ring offers
        // charging, otherwise replacement.
        return runMemberMenu(ringCarried() ? "(1) Charge your Guild Ring"
                                           : "(1) Replace your Guild Ring",
                             ringCarried() ? Screen::ringCharges : Screen::ringReplacement, true);
    case Screen::associateMenu:
        return runMemberMenu("(1) Apply for full membership", Screen::fullDues, false);
    case Screen::ringCharges:
        return ringCharges();
    case Screen::ringReplacement:
        return ringReplacement();
    case Screen::curses:
        return curses();
    case Screen::locker:
        return locker();
    case Screen::spellList:
        runGuildSpellList();
        screen = memberMenu();
        return;
    case Screen::practice:
        runPracticeOffer();
        screen = memberMenu();
        return;
    case Screen::resignation:
        return resignation();
    case Screen::farewell:
        return farewell();
    case Screen::leave:
        return;
    }
}

} // namespace

void runGuild() {
    // currentGuild is set before anything else because the spell list, the song, the picture and
    // every screen read it.
    currentGuild = findGuildIndex();
    // On a square with no hall, currentGuild is set back to row 0 so the global stays a valid
    // index after this empty visit.
    if (currentGuild < 0 || currentGuild >= guildCount) {
        // No hall stands on this square: the door leads nowhere.
        currentGuild = 0;
        leavePlace(enterPlace(keepPicture));
        return;
    }
    // Started for this guild before the first screen, so the spell screens find their list ready.
    startGuildSpellList(currentGuild);
    const PlaceSong song = guildSong();
    const PlaceVisit visit = enterPlace(
        guildPicture(), currentGuild == darkWizards ? darkWizardsCells : BuildingCells{}, &song);
    // firstScreen picks the entry step, and the loop runs steps until one of them sets leave.
    // leavePlace then closes the visit opened above.
    screen = firstScreen();
    while (screen != Screen::leave) {
        runScreen();
    }
    leavePlace(visit);
}
