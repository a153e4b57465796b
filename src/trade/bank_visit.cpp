// A visit to one of the City's banks: the accounts, the books, the gem and
// jewel appraisal and the bank's job.
#include "trade/bank_visit.h"

#include <string>
#include <vector>

#include "shell/game_frames.h"
#include "shell/location_pictures.h"
#include "shell/number_format.h"
#include "shell/place_kit.h"
#include "shell/prompts.h"
#include "shell/text_console.h"
#include "trade/bank_rules.h"
#include "trade/job_screens.h"
#include "trade/jobs.h"
#include "trade/trade.h"
#include "world/player_record.h"

namespace {

// The visit: this bank's row, and what the screen on show draws.
std::int32_t bankRow = 0;
// The kind, 0 to 2, whose terms drawPolicy shows; openAccount sets it just before that screen.
std::int32_t shownKind = 0;
// The gold of the last appraisal, 0 when worthless: drawAppraisal shows it and appraise then pays
// it.
std::int32_t appraisalWorth = 0;

// The account screen on show; accountLine reads it to word each row, and its order indexes the
// titles in chooseAccountKind.
enum class AccountScreen { open, close, deposit, withdraw };
AccountScreen accountScreen = AccountScreen::open;

const char* const kindNames[accountKindsPerBank] = {"Low", "Medium", "High"};
// The account lines padded to one width, so their colons line up.
const char* const accountLines[accountKindsPerBank] = {
    "(1) Low Risk Account    ", "(2) Medium Risk Account", "(3) High Risk Account"};
// The same names padded so the colon falls at one column; a status or balance is appended after
// it.
const char* const accountLinesWithColon[accountKindsPerBank] = {
    "(1) Low Risk Account    : ", "(2) Medium Risk Account : ", "(3) High Risk Account   : "};

// Turns a kind on the screen into this bank's player-record slot, through the bankRow that runBank
// set.
std::int32_t shownAccount(std::int32_t kind) {
    return accountIndex(bankRow, kind);
}

// Every result message of the visit goes through this one call on a location frame.
void message(const std::string& text) {
    showUntilSpace(beginLocationFrame, 2, text);
}

// Example: on the open screen an open low-risk account reads "(1) Low Risk Account    : Already
// open"; on the deposit and withdraw screens an open account shows its balance and a closed one
// "No account".
std::string accountLine(std::int32_t kind) {
    const bool open = accountIsOpen(shownAccount(kind));
    switch (accountScreen) {
    case AccountScreen::open:
        return open ? std::string(accountLinesWithColon[kind]) + "Already open"
                    : accountLines[kind];
    case AccountScreen::close:
        return open ? accountLines[kind]
                    : std::string(accountLinesWithColon[kind]) + "Already closed";
    case AccountScreen::deposit:
    case AccountScreen::withdraw:
        break;
    }
    if (open) {
        return accountLinesWithColon[kind] + formatInt(accountBalanceOf(shownAccount(kind)));
    }
    // The withdrawal screen's last line has always had one blank more.
    const bool extraBlank = accountScreen == AccountScreen::withdraw && kind == 2;
    return std::string(accountLinesWithColon[kind]) + (extraBlank ? " No account" : "No account");
}

// The kind 0 to 2 picked on the account screen, or -1 for "0".
std::int32_t chooseAccountKind(AccountScreen screen) {
    // Set before the menu is built, since accountLine reads it for every row.
    accountScreen = screen;
    // Indexed by the AccountScreen value, so this order must stay open, close, deposit, withdraw.
    const char* const titles[] = {"What account would you like to open?",
                                  "What account would you like to close?",
                                  "Deposit in which account?", "Withdraw from which account?"};
    // The lines name the accounts held, so the menu is made for each showing.
    PlaceMenu menu = {beginLocationFrame,
                      TextArea::lower,
                      {{.column = centredColumn, .text = titles[static_cast<int>(screen)]}},
                      nullptr};
    for (std::int32_t kind = 0; kind < accountKindsPerBank; ++kind) {
        // Keys 1 to 3 stand for kinds 0 to 2, shown on rows 2 to 4.
        menu.rows.push_back({.key = std::to_string(kind + 1),
                             .column = 2,
                             .row = 2 + kind,
                             .text = accountLine(kind)});
    }
    // Key "0" returns -1, which every pickAccount caller treats as leaving without a change.
    menu.rows.push_back({.key = "0", .column = 2, .row = 6, .text = "(0) Other banking options"});
    const std::string key = runMenu(menu).key;
    // Keys "1", "2" and "3" give kinds 0, 1 and 2 by their first character.
    return key == "0" ? -1 : key[0] - '1';
}

void drawPolicy() {
    // Reads the table through bankRow and shownKind, so both must be set before this screen is
    // drawn.
    const AccountTermsRecord& terms = bankTable[bankRow].accountTerms[shownKind];
    drawText(2, 0, std::string("Bank Policy - ") + kindNames[shownKind] + " Risk Account");
    drawText(2, 3, "1. Average interest " + formatFloat(terms.interestRate) + "% per day.");
    drawText(2, 5, "2. Has a mean failure rate of");
    drawText(5, 6, "approximately " + formatFloat(terms.failureRate) + "% per day.");
}

const char* const gladToServe = "We are glad to be of service.";
const char* const insufficientFunds = "You have insufficient funds.";
const char* const purseFull = "Your purse cannot hold so many coins.";

// Asks for the amount and puts it in; a 0 changes nothing.
void depositAsked(std::int32_t kind) {
    // A 0 returns before depositIntoAccount is called, so on the open screen entering 0 leaves the
    // account closed.
    const std::int32_t amount = promptAmount("Deposit how much (in coppers)?", PromptKind::bank);
    if (amount == 0) {
        return;
    }
    // Each of the four results has its own message; partly tells how many coppers went in.
    const Deposit deposit = depositIntoAccount(shownAccount(kind), amount);
    switch (deposit.result) {
    case DepositResult::deposited:
        message(gladToServe);
        break;
    case DepositResult::partly:
        message("Only " + formatInt(deposit.taken) + " coppers would fit in.");
        break;
    case DepositResult::accountFull:
        message("Nothing could be deposited: it is full.");
        break;
    case DepositResult::shortPurse:
        message(insufficientFunds);
        break;
    }
}

// The kind picked when its account is in the state the action needs; -1
// after "0" or after the refusal for the other state.
std::int32_t pickAccount(AccountScreen screen, bool mustBeOpen, const char* refusal) {
    const std::int32_t kind = chooseAccountKind(screen);
    if (kind < 0) {
        return -1;
    }
    // mustBeOpen sets the direction: opening refuses an open account, the other actions refuse a
    // closed one.
    if (accountIsOpen(shownAccount(kind)) != mustBeOpen) {
        message(refusal);
        return -1;
    }
    return kind;
}

const char* const noSuchAccount = "You don't have an account of that type.";

bool openAccount() {
    const std::int32_t kind = pickAccount(AccountScreen::open, false, "You already have one.");
    if (kind >= 0) {
        shownKind = kind;
        // The policy is shown first; the account only opens if the deposit asked next goes in.
        waitForAnswer(beginLocationFrame, drawPolicy, {"SPACE"});
        depositAsked(kind);
    }
    return true;
}

bool closeAccountChosen() {
    const std::int32_t kind = pickAccount(AccountScreen::close, true, "Already closed.");
    if (kind < 0) {
        return true;
    }
    // The balance must fit into the purse before the account can close.
    if (!purseCanTakeCoppers(accountBalanceOf(shownAccount(kind)))) {
        message(purseFull);
        return true;
    }
    // Shown before closeAccount runs; the purse check above is the same one closeAccount makes, so
    // it closes.
    message("This account is now closed.");
    closeAccount(shownAccount(kind));
    return true;
}

bool makeDeposit() {
    const std::int32_t kind = pickAccount(AccountScreen::deposit, true, noSuchAccount);
    if (kind >= 0) {
        depositAsked(kind);
    }
    return true;
}

bool makeWithdrawal() {
    const std::int32_t kind = pickAccount(AccountScreen::withdraw, true, noSuchAccount);
    if (kind < 0) {
        return true;
    }
    const std::int32_t amount = promptAmount("Withdraw how much (in coppers)?", PromptKind::bank);
    if (amount == 0) {
        return true;
    }
    // withdrawFromAccount makes its own balance and purse checks; each outcome maps to one of the
    // shared messages.
    switch (withdrawFromAccount(shownAccount(kind), amount)) {
    case WithdrawalResult::paid:
        message(gladToServe);
        break;
    case WithdrawalResult::shortBalance:
        message(insufficientFunds);
        break;
    case WithdrawalResult::purseFull:
        message(purseFull);
        break;
    }
    return true;
}

const char* const continueFooter = "(Press SPACE to continue)";

void drawBalances() {
    // Padded so the balances start at one column.
    const char* const labels[accountKindsPerBank] = {
        "Low Risk Account:    ", "Medium Risk Account: ", "High Risk Account:   "};
    drawText(2, 0, "Account Balances");
    for (std::int32_t kind = 0; kind < accountKindsPerBank; ++kind) {
        const std::int32_t account = shownAccount(kind);
        // Rows 2, 4 and 6; a closed account shows "Closed" in place of its balance.
        drawText(2, 2 + 2 * kind,
                 labels[kind] +
                     (accountIsOpen(account) ? formatInt(accountBalanceOf(account)) : "Closed"));
    }
    drawCentredLinesFrom(9, continueFooter);
}

void drawBooks() {
    const char* const labels[accountKindsPerBank] = {
        "Low Risk Account Failures:    ", "Medium Risk Account Failures: ",
        "High Risk Account Failures:   "};
    drawText(2, 0, "Account failures at our bank");
    for (std::int32_t kind = 0; kind < accountKindsPerBank; ++kind) {
        // Reads the failure counts from the bank table for this row, not from the player record.
        drawText(2, 2 + 2 * kind,
                 labels[kind] + formatInt(bankTable[bankRow].accountTerms[kind].failureCount));
    }
    drawCentredLinesFrom(9, continueFooter);
}

bool showBalances() {
    waitForAnswer(beginLocationFrame, drawBalances, {"SPACE"});
    return true;
}

bool showBooks() {
    waitForAnswer(beginLocationFrame, drawBooks, {"SPACE"});
    return true;
}

const PlaceMenu appraisalWelcome = {
    beginLocationFrame,
    TextArea::lower,
    {{.column = centredColumn, .text = "WELCOME FRIEND TO OUR"},
     {.column = centredColumn, .row = 1, .text = "GEM AND JEWELRY APPRAISAL DEPARTMENT"},
     // Broken in two: from column 2 the whole question would pass column 40.
     {.column = 2, .row = 3, .text = "Do you wish our experts to appraise"},
     {.column = 2, .row = 4, .text = "your:"},
     {.key = "1", .column = 2, .row = 5, .text = "(1) Fine gems"},
     {.key = "2", .column = 2, .row = 6, .text = "(2) Magnificent jewelry"}},
    nullptr};

void drawAppraisal() {
    drawText(2, 0, "The expert carefully examines");
    drawText(2, 2, "your find and informs you that");
    drawText(2, 4,
             appraisalWorth > 0 ? "it is worth " + formatInt(appraisalWorth) + " in gold pieces."
                                : "it is completely worthless!");
}

void drawNothingToAppraise() {
    drawText(2, 0, "The expert waits patiently...");
    drawText(2, 2, "Then informs you that he will be");
    drawText(2, 4, "glad to give you an appraisal");
    drawText(2, 6, "when you have something to");
    drawText(2, 8, "appraise.");
}

bool appraise() {
    // Only "1" picks gems; any other key picks jewelry.
    const std::string key = runMenu(appraisalWelcome).key;
    const AppraisalPiece piece = key == "1" ? AppraisalPiece::gem : AppraisalPiece::jewel;
    // Without a piece of the kind nothing is taken, no roll is made and the purse is not checked.
    if (piecesCarried(piece) <= 0) {
        waitForAnswer(beginLocationFrame, drawNothingToAppraise, {"SPACE"});
        return true;
    }
    // The piece stays with the player when its gold could not be carried.
    if (!takePieceToAppraise(piece)) {
        message("Your purse can hold no more gold.");
        return true;
    }
    // Rolled after the piece is taken, so a worthless result still leaves the player one piece
    // fewer.
    appraisalWorth = rollAppraisal(piece);
    waitForAnswer(beginLocationFrame, drawAppraisal, {"SPACE"});
    // Paid only after the result screen is dismissed; a worthless piece adds 0 gold.
    payAppraisal(appraisalWorth);
    return true;
}

bool applyForJob() {
    // bankRow picks this bank's offers from bankJobOffers.
    runJobOffer(bankJobTable, bankJobOffers[bankRow], JobPlace::bank);
    return true;
}

void drawPurse() {
    showCoinsInCopper();
}

// Keys 2 and 4 have no text or place of their own and share the lines of 1 and 3; each hotKeys
// string puts a digit at the column where the same digit stands in the text.
const PlaceMenu bankMenu = {
    beginLocationFrame,
    TextArea::lower,
    {{.column = centredColumn, .text = "How may I be of service?"},
     {.key = "1",
      .column = 2,
      .row = 2,
      .text = "1) Open, or 2) Close an account",
      .hotKeys = "1           2",
      .action = openAccount},
     {.key = "2", .action = closeAccountChosen},
     {.key = "3",
      .column = 2,
      .row = 3,
      .text = "3) Make a deposit or 4) Withdrawl",
      .hotKeys = "3                    4",
      .action = makeDeposit},
     {.key = "4", .action = makeWithdrawal},
     {.key = "5",
      .column = 2,
      .row = 4,
      .text = "5) Look at your balances",
      .hotKeys = "5",
      .action = showBalances},
     {.key = "6",
      .column = 2,
      .row = 5,
      .text = "6) Examine Bank's books",
      .hotKeys = "6",
      .action = showBooks},
     {.key = "7",
      .column = 2,
      .row = 6,
      .text = "7) Sell Gems or Jewelry",
      .hotKeys = "7",
      .action = appraise},
     {.key = "8",
      .column = 2,
      .row = 7,
      .text = "8) Apply for a job",
      .hotKeys = "8",
      .action = applyForJob},
     {.key = "0", .column = 2, .row = 8, .text = "0) Leave", .hotKeys = "0"},
     {.key = "down"}},
    drawPurse};

} // namespace

void runBank() {
    // The player record's place id picks the bank row, or noBank.
    const std::int32_t row = bankRowForPlace(player.placeId);
    // A place id that names no bank leaves at once, before any table is read.
    if (row == noBank) {
        leavePlace(enterPlace(keepPicture));
        return;
    }
    // Set before the menu runs: every screen and action of the visit reads bankRow.
    bankRow = row;
    const PlaceVisit visit = enterPlace(LocationPicture::bank);
    // leavePlace takes the visit enterPlace returned, once the menu returns.
    runMenu(bankMenu);
    leavePlace(visit);
}
