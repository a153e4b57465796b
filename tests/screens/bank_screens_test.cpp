// The banks driven by scripted keys: accounts opened, filled, emptied and
// closed with the purse before and after in copper, the balances and books,
// the appraisal, the job entry and the ways out.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "shell/window.h"
#include "support/frame_capture.h"
#include "support/no_waits.h"
#include "support/place_screen_fixture.h"
#include "support/rules/purse.h"
#include "support/screen_text.h"
#include "support/scripted_events.h"
#include "support/test_window.h"
#include "trade/bank_rules.h"
#include "trade/jobs.h"
#include "trade/trade.h"
#include "world/movement.h"
#include "world/player_record.h"
#include "world/player_reset.h"

namespace {

// A reference to the shared list of frames captured during a visit; tests clear it between visits
// so firstFrameShowing searches only one visit.
std::vector<CapturedFrame>& frames = capturedFrames();

class BankVisit : public PlaceScreenTest {
  protected:
    // The four numbers go to PlaceScreenTest as the start position; the same four go to standOn
    // when a case starts over.
    BankVisit() : PlaceScreenTest({10, 11, 10, 12}) {}
    void SetUp() override {
        PlaceScreenTest::SetUp();
        // Place 37 is the first bank. Tests switch to 38 and 39 for the others, and to 40 for a
        // place that is no bank.
        player.placeId = 37;
        // Five gold and nothing else is 500 copper, since one gold counts 100 copper (5 gold and 7
        // copper show as 507).
        setPurse(5, 0, 0);
        // noSleep replaces the game's pauses, so scripted visits run without waiting.
        setPauseHookForTests(noSleep);
    }
    void TearDown() override {
        // Both hooks go back to nullptr, so they do not carry into later tests.
        setFramePresentedHook(nullptr);
        setPauseHookForTests(nullptr);
    }

    // Runs the visit on the keys; it must end on the last one, back in the maze.
    void visit(const std::vector<std::string>& keys) {
        visitPlace(runBank, keys);
        // Checked after every visit, so a key list that stops inside a screen fails here.
        EXPECT_EQ(player.y, 12);
    }
};

} // namespace

TEST_F(BankVisit, MainMenuShowsItsEntriesAndTheCoinsInCopper) {
    player.copperCoins = 7;
    // X and 9 choose no menu entry; each of the three keys gives one frame.
    visit({"X", "9", "down"});
    ASSERT_EQ(frames.size(), 3u);
    const CapturedFrame& menu = frames[0];
    EXPECT_EQ(words(menu[0]), "How may I be of service?");
    EXPECT_EQ(trimmed(menu[2]), " 1) Open, or 2) Close an account");
    EXPECT_EQ(trimmed(menu[3]), " 3) Make a deposit or 4) Withdrawl");
    EXPECT_EQ(trimmed(menu[4]), " 5) Look at your balances");
    EXPECT_EQ(trimmed(menu[5]), " 6) Examine Bank's books");
    EXPECT_EQ(trimmed(menu[6]), " 7) Sell Gems or Jewelry");
    EXPECT_EQ(trimmed(menu[7]), " 8) Apply for a job");
    EXPECT_EQ(trimmed(menu[8]), " 0) Leave");
    // 5 gold and 7 copper: 5 × 100 + 7 = 507.
    EXPECT_EQ(words(menu[9]), "Your coins in copper 507");

    // The hot keys stand in blue where the menu puts them.
    EXPECT_EQ(blueCells(),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{
                  {2, 2}, {14, 2}, {2, 3}, {23, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}}));
}

TEST_F(BankVisit, OpenDepositWithdrawAndCloseMoveTheCoppers) {
    // Traced in copper: opening with 200 leaves 300 in the purse, and depositing 50 leaves 250
    // with a balance of 250. Withdrawing 100 gives 350 with 150 left, and taking out that 150
    // gives 500.
    visit(join({{"1", "1"},
                {"", "SPACE"},
                amountKeys("200"),
                {"SPACE"}, // open with 200
                {"3", "1"},
                amountKeys("50"),
                {"SPACE"}, // deposit 50
                {"4", "1"},
                amountKeys("100"),
                {"SPACE"}, // withdraw 100
                {"4", "1"},
                amountKeys("150"),
                {"SPACE"}, // the whole balance
                {"5", "SPACE"},
                {"0"}}));
    const CapturedFrame* policy = firstFrameShowing("Bank Policy - Low Risk Account");
    ASSERT_NE(policy, nullptr);
    EXPECT_EQ(trimmed((*policy)[3]), " 1. Average interest 0.5% per day.");
    EXPECT_EQ(trimmed((*policy)[5]), " 2. Has a mean failure rate of");
    EXPECT_EQ(trimmed((*policy)[6]), "    approximately 0.3% per day.");
    ASSERT_NE(firstFrameShowing("Deposit how much (in coppers)?"), nullptr);
    ASSERT_NE(firstFrameShowing("We are glad to be of service."), nullptr);
    const CapturedFrame* choice = firstFrameShowing("Withdraw from which account?");
    ASSERT_NE(choice, nullptr);
    // The withdraw screen shows the 250 balance before anything is withdrawn.
    EXPECT_EQ(trimmed((*choice)[2]), " (1) Low Risk Account    : 250");
    EXPECT_EQ(trimmed((*choice)[4]), " (3) High Risk Account   :  No account");
    EXPECT_EQ(trimmed((*choice)[6]), " (0) Other banking options");
    // Withdrawing it all leaves the account open at 0.
    const CapturedFrame* balances = firstFrameShowing("Account Balances");
    ASSERT_NE(balances, nullptr);
    EXPECT_EQ(trimmed((*balances)[2]), " Low Risk Account:    0");
    // Accounts 2 and 3 were never opened; this screen shows them as Closed, the withdraw screen as
    // No account.
    EXPECT_EQ(trimmed((*balances)[4]), " Medium Risk Account: Closed");
    EXPECT_EQ(trimmed((*balances)[6]), " High Risk Account:   Closed");
    EXPECT_EQ(words((*balances)[9]), "(Press SPACE to continue)");
    EXPECT_EQ(purseInCopper(), 500);
    EXPECT_EQ(player.accountOpen[0], 1);
    EXPECT_EQ(player.accountBalance[0], 0);
    // 4 × 100 + 10 × 10 = 500 copper.
    EXPECT_EQ(player.goldCoins, 4); // paid out in gold, silver and copper
    EXPECT_EQ(player.silverCoins, 10);
}

TEST_F(BankVisit, ClosingPaysTheBalanceOutInCoins) {
    // At place 38 the medium account is slot 4: each bank holds three slots, with 37 at 0 to 2, 38
    // at 3 to 5 and 39 at 6 to 8.
    player.accountOpen[4] = 1;
    player.accountBalance[4] = 1234;
    player.placeId = 38;
    player.goldCoins = 0;
    // Close, medium, SPACE past the notice, then 5 and SPACE for the balances, and 0 to leave.
    visit({"2", "2", "SPACE", "5", "SPACE", "0"});
    EXPECT_NE(firstFrameShowing("This account is now closed."), nullptr);
    const CapturedFrame* choice = firstFrameShowing("What account would you like to close?");
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(trimmed((*choice)[2]), " (1) Low Risk Account    : Already closed");
    EXPECT_EQ(trimmed((*choice)[3]), " (2) Medium Risk Account");
    EXPECT_EQ(trimmed(firstFrameShowing("Account Balances")->at(4)),
              " Medium Risk Account: Closed");
    // 1234 copper is paid out as 12 gold, 3 silver and 4 copper: 1200 + 30 + 4. Gold was set to 0,
    // so the purse holds only the payout.
    EXPECT_EQ(player.goldCoins, 12);
    EXPECT_EQ(player.silverCoins, 3);
    EXPECT_EQ(player.copperCoins, 4);
    EXPECT_EQ(player.accountOpen[4], 0);
    EXPECT_EQ(player.accountBalance[4], 0);
}

TEST_F(BankVisit, RefusalsChangeNothing) {
    const struct {
        const char* what;
        std::vector<std::string> keys;
        const char* message;
    } cases[] = {
        {"open an open account", {"1", "2"}, "You already have one."},
        {"close a closed one", {"2", "1"}, "Already closed."},
        {"deposit without an account", {"3", "3"}, "You don't have an account of that type."},
        {"withdraw without an account", {"4", "1"}, "You don't have an account of that type."},
        {"deposit beyond the purse", join({{"3", "2"}, amountKeys("501")}),
         "You have insufficient funds."},
        {"withdraw beyond the balance", join({{"4", "2"}, amountKeys("81")}),
         "You have insufficient funds."},
        {"open beyond the purse", join({{"1", "1", "SPACE"}, amountKeys("900")}),
         "You have insufficient funds."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh player, so one refusal cannot affect the next.
        resetPlayer();
        standOn(10, 11, 10, 12); // a new character, at the bank's door again
        player.placeId = 37;
        player.goldCoins = 5;
        player.silverCoins = 0;
        player.copperCoins = 0;
        player.accountOpen[1] = 1;
        // 80 copper in the medium account; the cases ask for 81 and 501, one past the balance and
        // one past the 500 purse.
        player.accountBalance[1] = 80;
        frames.clear();
        // SPACE clears the refusal and 0 leaves, so every case ends outside.
        visit(join({c.keys, {"SPACE", "0"}}));
        const CapturedFrame* shown = firstFrameShowing(c.message);
        ASSERT_NE(shown, nullptr);
        // The refusal stands on row 2 of its frame.
        EXPECT_EQ(words((*shown)[2]), c.message);
        EXPECT_EQ(purseInCopper(), 500);
        EXPECT_EQ(player.accountBalance[1], 80);
        // No refusal opened the low or the high account.
        EXPECT_EQ(player.accountOpen[0], 0);
        EXPECT_EQ(player.accountOpen[2], 0);
    }
}

TEST_F(BankVisit, AFullAccountOrPurseSaysSoAndKeepsTheCoins) {
    // Worked case: a balance of INT32_MAX − 40 takes only 40 of the 300, so the purse drops from
    // 500 to 460 and the balance reaches INT32_MAX.
    const struct {
        const char* what;
        std::int32_t gold, balance;
        std::vector<std::string> keys;
        const char* message;
        std::int64_t purseAfter, balanceAfter;
    } cases[] = {
        {"deposit into a full account", 5, INT32_MAX, join({{"3", "2"}, amountKeys("300")}),
         "Nothing could be deposited: it is full.", 500, INT32_MAX},
        {"deposit beyond what fits", 5, INT32_MAX - 40, join({{"3", "2"}, amountKeys("300")}),
         "Only 40 coppers would fit in.", 460, INT32_MAX},
        {"withdraw into a full purse", INT32_MAX, 5000, join({{"4", "2"}, amountKeys("300")}),
         "Your purse cannot hold so many coins.", std::int64_t{INT32_MAX} * 100, 5000},
        {"close into a full purse", INT32_MAX, 5000, join({{"2", "2"}}),
         "Your purse cannot hold so many coins.", std::int64_t{INT32_MAX} * 100, 5000},
        {"appraise with the gold full", INT32_MAX, 80, join({{"7", "1"}}),
         "Your purse can hold no more gold.", std::int64_t{INT32_MAX} * 100, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetPlayer();
        standOn(10, 11, 10, 12); // a new character, at the bank's door again
        player.placeId = 37;
        // With gold at INT32_MAX the purse is INT32_MAX × 100 copper, which needs a 64-bit value.
        player.goldCoins = c.gold;
        player.silverCoins = 0;
        player.copperCoins = 0;
        // One gem gives the appraisal case something to sell; it must still be there afterwards.
        player.gems = 1;
        player.accountOpen[1] = 1;
        player.accountBalance[1] = c.balance;
        frames.clear();
        visit(join({c.keys, {"SPACE", "0"}}));
        const CapturedFrame* shown = firstFrameShowing(c.message);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(words((*shown)[2]), c.message);
        // Neither success message may appear, even in the case where 40 coppers moved.
        EXPECT_EQ(firstFrameShowing("We are glad to be of service."), nullptr);
        EXPECT_EQ(firstFrameShowing("This account is now closed."), nullptr);
        EXPECT_EQ(purseInCopper(), c.purseAfter);
        EXPECT_EQ(player.accountBalance[1], c.balanceAfter);
        EXPECT_EQ(player.accountOpen[1], 1);
        EXPECT_EQ(player.gems, 1);
    }
}

TEST_F(BankVisit, AnAmountOfZeroAndTheZeroKeyGoBackToTheMenu) {
    player.accountOpen[2] = 1;
    player.accountBalance[2] = 60;
    // Opening with 0, a deposit with no digits typed and a withdrawal of 0 each go back to the
    // menu without moving coins.
    visit(join({{"1", "1", "SPACE"},
                amountKeys("0"), // open with nothing: stays closed
                {"3", "3"},
                amountKeys(""),
                {"4", "3"},
                amountKeys("0"),
                {"1", "0", "2", "0", "3", "0", "4", "0"}, // every choice screen's way back
                {"0"}}));
    // The zero opening left the low account closed and the purse at 500.
    EXPECT_EQ(player.accountOpen[0], 0);
    EXPECT_EQ(player.accountBalance[0], 0);
    EXPECT_EQ(player.accountBalance[2], 60);
    EXPECT_EQ(purseInCopper(), 500);
    EXPECT_EQ(firstFrameShowing("We are glad to be of service."), nullptr);
    const CapturedFrame* open = firstFrameShowing("What account would you like to open?");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(trimmed((*open)[2]), " (1) Low Risk Account");
    // The test opened the high account (slot 2 at this bank), hence Already open.
    EXPECT_EQ(trimmed((*open)[4]), " (3) High Risk Account   : Already open");
}

TEST_F(BankVisit, EachBankKeepsItsOwnAccountsAndShowsItsOwnTerms) {
    // Slot 8 is the high account at place 39.
    player.accountOpen[8] = 1;
    player.accountBalance[8] = 999;
    player.placeId = 39;
    player.goldCoins = 1;
    // Opening high again is refused; then low opens with 100, the whole purse of 1 gold.
    visit(join({{"1", "3", "SPACE"}, // already open here
                {"1", "1", "SPACE"},
                amountKeys("100"),
                {"SPACE"},
                {"6", "SPACE", "5", "SPACE", "0"}}));
    EXPECT_NE(firstFrameShowing("You already have one."), nullptr);
    // The 100 copper went into slot 6, this bank's low account, and not into slot 0 of the first
    // bank.
    EXPECT_EQ(player.accountBalance[6], 100);
    EXPECT_EQ(player.accountBalance[0], 0);
    EXPECT_EQ(purseInCopper(), 0);
    const CapturedFrame* books = firstFrameShowing("Account failures at our bank");
    ASSERT_NE(books, nullptr);
    EXPECT_EQ(trimmed((*books)[2]), " Low Risk Account Failures:    0");
    EXPECT_EQ(trimmed((*books)[4]), " Medium Risk Account Failures: 0");
    EXPECT_EQ(trimmed((*books)[6]), " High Risk Account Failures:   0");
    const CapturedFrame* balances = firstFrameShowing("Account Balances");
    ASSERT_NE(balances, nullptr);
    EXPECT_EQ(trimmed((*balances)[2]), " Low Risk Account:    100");
    EXPECT_EQ(trimmed((*balances)[6]), " High Risk Account:   999");

    // The Exchange's high-risk policy.
    frames.clear();
    player.accountOpen[8] = 0;
    player.accountBalance[8] = 0;
    // Opening high with 0 shows the policy and leaves the account closed.
    visit(join({{"1", "3", "SPACE"}, amountKeys("0"), {"0"}}));
    const CapturedFrame* policy = firstFrameShowing("Bank Policy - High Risk Account");
    ASSERT_NE(policy, nullptr);
    EXPECT_EQ(trimmed((*policy)[3]), " 1. Average interest 3.2% per day.");
    EXPECT_EQ(trimmed((*policy)[6]), "    approximately 3.3% per day.");
}

TEST_F(BankVisit, TheAppraisalBuysOnePieceForGold) {
    // Seeds whose draws make a piece of worth and a worthless one.
    const auto seedFor = [](AppraisalPiece piece, bool worth) {
        for (unsigned seed = 1;; ++seed) {
            std::srand(seed);
            if ((rollAppraisal(piece) > 0) == worth) {
                return seed;
            }
        }
    };
    const struct {
        AppraisalPiece piece;
        bool worth;
        const char* key;
    } cases[] = {{AppraisalPiece::gem, true, "1"},
                 {AppraisalPiece::gem, false, "1"},
                 {AppraisalPiece::jewel, true, "2"},
                 {AppraisalPiece::jewel, false, "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.worth ? " worth" : " worthless"));
        const unsigned seed = seedFor(c.piece, c.worth);
        // Reseeding before and after the sample roll lets a roll made in the bank from the same
        // seed repeat value.
        std::srand(seed);
        const std::int32_t value = rollAppraisal(c.piece);
        std::srand(seed);
        player.gems = 2;
        player.jewels = 2;
        player.goldCoins = 5;
        frames.clear();
        visit({"7", "0", "ESC", c.key, "SPACE", "0"}); // no way back but a piece
        const CapturedFrame* welcome = firstFrameShowing("GEM AND JEWELRY APPRAISAL DEPARTMENT");
        ASSERT_NE(welcome, nullptr);
        EXPECT_EQ(words((*welcome)[0]), "WELCOME FRIEND TO OUR");
        // The question passes column 40 from column 2: it takes two rows.
        EXPECT_EQ(trimmed((*welcome)[3]), " Do you wish our experts to appraise");
        EXPECT_EQ(trimmed((*welcome)[4]), " your:");
        EXPECT_EQ(trimmed((*welcome)[5]), " (1) Fine gems");
        EXPECT_EQ(trimmed((*welcome)[6]), " (2) Magnificent jewelry");
        const CapturedFrame* result = firstFrameShowing("The expert carefully examines");
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(trimmed((*result)[2]), " your find and informs you that");
        EXPECT_EQ(trimmed((*result)[4]),
                  c.worth ? " it is worth " + std::to_string(value) + " in gold pieces."
                          : std::string(" it is completely worthless!"));
        // The purse gains exactly value in gold, whichever outcome was drawn.
        EXPECT_EQ(player.goldCoins, 5 + value);
        // One piece of the chosen kind is sold; the other kind stays at 2.
        EXPECT_EQ(player.gems, c.piece == AppraisalPiece::gem ? 1 : 2);
        EXPECT_EQ(player.jewels, c.piece == AppraisalPiece::jewel ? 1 : 2);
    }

    // Nothing to sell: the expert waits.
    player.gems = 0;
    player.jewels = 0;
    frames.clear();
    // With neither gems nor jewels, choosing 2 shows the waiting notice and pays nothing.
    visit({"7", "2", "SPACE", "0"});
    const CapturedFrame* waits = firstFrameShowing("The expert waits patiently...");
    ASSERT_NE(waits, nullptr);
    EXPECT_EQ(trimmed((*waits)[2]), " Then informs you that he will be");
    EXPECT_EQ(trimmed((*waits)[8]), " appraise.");
    EXPECT_EQ(player.goldCoins, 5);
}

TEST_F(BankVisit, TheJobEntryRunsThisBanksOffer) {
    // Offers are kept per bank, with index 1 for place 38; the first bank's entry is set to no
    // opening so that only this bank's offer can run.
    bankJobOffers[0] = {noJobOpening, 3, 30};
    bankJobOffers[1] = {0, 3, 30};
    player.placeId = 38;
    player.strength = 15;
    player.hour = 9;
    // 8, Y and A take the job; the second 8 finds the offer used up.
    visit({"8", "Y", "A", "8", "A", "0"});
    EXPECT_NE(firstFrameShowing("We have an opening for a Guard"), nullptr);
    const CapturedFrame* none = firstFrameShowing("job openings at the moment.");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(words((*none)[2]), "job openings at the moment.");
    // The job paid 90 copper on top of the 500 and moved the hour from 9 to 12.
    EXPECT_EQ(purseInCopper(), 590);
    EXPECT_EQ(player.copperCoins, 90);
    EXPECT_EQ(player.hour, 12);
    // Taking the job clears this bank's offer.
    EXPECT_EQ(bankJobOffers[1].jobIndex, noJobOpening);
}

TEST_F(BankVisit, APlaceIdThatNamesNoBankLeavesAtOnce) {
    player.placeId = 40;
    player.accountOpen[0] = 1;
    visit({});
    // Place 40 names no bank, so no frame is drawn and the purse stays at 500.
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(purseInCopper(), 500);
}
