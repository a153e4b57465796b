// The banks' rules: which bank a place is, the accounts, coppers paid out as
// coins, daily interest and the appraisal's values.
#include <gtest/gtest.h>

#include <cstdint>

#include "support/rules/purse.h"
#include "trade/bank_rules.h"
#include "trade/trade.h"
#include "world/player_record.h"

namespace {

// Reads gold, silver and copper together so that one comparison checks the whole purse.
struct Purse {
    std::int32_t gold, silver, copper;
    bool operator==(const Purse& o) const {
        return gold == o.gold && silver == o.silver && copper == o.copper;
    }
};

Purse purse() {
    return {player.goldCoins, player.silverCoins, player.copperCoins};
}

} // namespace

// Only place ids 37, 38 and 39 are banks, giving rows 0 to 2. Neighbouring ids and out-of-range
// ids give noBank.
TEST(BankRules, PlaceIdsPickTheirBankAndNothingElseDoes) {
    EXPECT_EQ(bankRowForPlace(37), 0);
    EXPECT_EQ(bankRowForPlace(38), 1);
    EXPECT_EQ(bankRowForPlace(39), 2);
    for (const std::int32_t stray : {0, 36, 40, -1, 255}) {
        EXPECT_EQ(bankRowForPlace(stray), noBank) << stray;
    }
    // Both cases fit bank row × 3 + account: row 2, account 2 gives 8, and row 1, account 0 gives
    // 3.
    EXPECT_EQ(accountIndex(2, 2), 8);
    EXPECT_EQ(accountIndex(1, 0), 3);
}

TEST(BankRules, CoppersArePaidOutAsGoldSilverAndCopper) {
    const struct {
        std::int32_t amount;
        Purse added;
    } cases[] = {
        {1234, {12, 3, 4}}, {1200, {12, 0, 0}}, {99, {0, 9, 9}},
        {7, {0, 0, 7}},     {0, {0, 0, 0}},     {-150, {0, 0, 0}}, // a damaged balance pays nothing
    };
    // 1234 coppers pay 12 gold, 3 silver and 4 copper, so a gold coin is 100 coppers and a silver
    // coin is 10. Each case starts from a purse of 1, 1, 1, so only the added coins differ.
    for (const auto& c : cases) {
        setPurse(1, 1, 1);
        creditCoppersAsCoins(c.amount);
        EXPECT_EQ(purse(), (Purse{1 + c.added.gold, 1 + c.added.silver, 1 + c.added.copper}))
            << c.amount;
    }
    // A purse at the int limit stays there instead of wrapping.
    setPurse(INT32_MAX, 0, INT32_MAX);
    creditCoppersAsCoins(555);
    EXPECT_EQ(purse(), (Purse{INT32_MAX, 5, INT32_MAX}));
}

TEST(BankRules, DepositOpensTakesCoinsAndSaturatesAtTheLimit) {
    setPurse(0, 0, 500);
    // One copper short refuses the deposit: the account stays closed and all 500 coppers stay in
    // the purse.
    EXPECT_EQ(depositIntoAccount(4, 501).result, DepositResult::shortPurse);
    EXPECT_FALSE(accountIsOpen(4));
    EXPECT_EQ(player.copperCoins, 500);

    // Depositing the exact amount opens the account and empties the purse.
    EXPECT_EQ(depositIntoAccount(4, 500).result, DepositResult::deposited);
    EXPECT_TRUE(accountIsOpen(4));
    EXPECT_EQ(player.accountBalance[4], 500);
    EXPECT_EQ(purseInCopper(), 0);

    // Only what still fits under the limit leaves the purse.
    player.accountBalance[4] = INT32_MAX - 10;
    setPurse(1, 0, 0);
    // One gold coin is 100 coppers, but only 10 fit under INT32_MAX, so 10 are taken and 90 remain
    // in the purse.
    const Deposit partly = depositIntoAccount(4, 100);
    EXPECT_EQ(partly.result, DepositResult::partly);
    EXPECT_EQ(partly.taken, 10);
    EXPECT_EQ(player.accountBalance[4], INT32_MAX);
    EXPECT_EQ(purseInCopper(), 90);

    // Indices outside the nine accounts are never read or written.
    EXPECT_EQ(depositIntoAccount(9, 10).result, DepositResult::shortPurse);
    EXPECT_EQ(depositIntoAccount(-1, 10).result, DepositResult::shortPurse);
    EXPECT_FALSE(accountIsOpen(9));
    EXPECT_EQ(accountBalanceOf(-3), 0);
    EXPECT_EQ(withdrawFromAccount(9, 1), WithdrawalResult::shortBalance);
    EXPECT_FALSE(closeAccount(12));
    EXPECT_EQ(purseInCopper(), 90);
}

TEST(BankRules, WithdrawalsAndClosingPayOutWhatTheBalanceHolds) {
    player.accountOpen[7] = 1;
    player.accountBalance[7] = 300;
    setPurse(0, 0, 0);
    EXPECT_EQ(withdrawFromAccount(7, 301), WithdrawalResult::shortBalance);
    EXPECT_EQ(player.accountBalance[7], 300);
    // The 300 coppers come back as 3 gold, and an account emptied this way stays open.
    EXPECT_EQ(withdrawFromAccount(7, 300), WithdrawalResult::paid);
    EXPECT_EQ(player.accountBalance[7], 0);
    EXPECT_TRUE(accountIsOpen(7));
    EXPECT_EQ(purse(), (Purse{3, 0, 0}));

    // A negative balance from a damaged save lends nothing and pays nothing.
    player.accountBalance[7] = -40;
    EXPECT_EQ(withdrawFromAccount(7, 1), WithdrawalResult::shortBalance);
    // Closing an account with a negative balance sets the balance to 0 and adds nothing to the
    // purse.
    EXPECT_TRUE(closeAccount(7));
    EXPECT_FALSE(accountIsOpen(7));
    EXPECT_EQ(player.accountBalance[7], 0);
    EXPECT_EQ(purse(), (Purse{3, 0, 0}));

    // Any flag but 0 from a save counts as open.
    player.accountOpen[1] = 7;
    EXPECT_TRUE(accountIsOpen(1));
}

// A balance of 99 in account 3 stays 99 because fractions of a copper are dropped, and INT32_MAX -
// 5 stops at INT32_MAX instead of wrapping.
TEST(BankRules, DailyInterestTruncatesAndSaturates) {
    const struct {
        std::int32_t account;
        std::int32_t balance;
        std::int32_t after;
    } cases[] = {
        {3, 99, 99},
        {0, 200, 201},   // 0.5 at two banks
        {1, 1000, 1008}, // 0.9 lies just below 0.9
        {2, 1000, 1025},
        {8, 1000, 1032}, // 2.6 and the Exchange's 3.2
        {6, 0, 0},
        {4, -500, -500}, // only balances above 0 earn
        {5, INT32_MAX - 5, INT32_MAX},
    };
    // All balances are set first, because one call pays interest on every account at once.
    for (const auto& c : cases) {
        player.accountBalance[c.account] = c.balance;
    }
    applyDailyBankInterest();
    for (const auto& c : cases) {
        EXPECT_EQ(player.accountBalance[c.account], c.after) << c.account << " " << c.balance;
    }
}

TEST(BankRules, AppraisalValuesFollowTheDraws) {
    const struct {
        AppraisalPiece piece;
        std::int32_t worthDraw, valueDraw, value;
    } cases[] = {
        {AppraisalPiece::gem, 0, 13, 0},     {AppraisalPiece::gem, 1, 13, 0},
        {AppraisalPiece::gem, 2, 1, 1},      {AppraisalPiece::gem, 20, 13, 13},
        {AppraisalPiece::jewel, 1, 23, 0},   {AppraisalPiece::jewel, 2, 1, 17},
        {AppraisalPiece::jewel, 20, 23, 39},
    };
    // Worth draws 0 and 1 make a piece worthless. Above that, a gem is worth its value draw and a
    // jewel 16 more, so jewel value draws 1 and 23 give 17 and 39.
    for (const auto& c : cases) {
        EXPECT_EQ(appraisedValue(c.piece, c.worthDraw, c.valueDraw), c.value)
            << c.worthDraw << " " << c.valueDraw;
    }
    // 200 random rolls must stay within what the fixed draws allow: gems from 0 to 13, and jewels
    // either 0 or from 17 to 39.
    for (int i = 0; i < 200; ++i) {
        const std::int32_t gem = rollAppraisal(AppraisalPiece::gem);
        const std::int32_t jewel = rollAppraisal(AppraisalPiece::jewel);
        ASSERT_TRUE(gem >= 0 && gem <= 13);
        ASSERT_TRUE(jewel == 0 || (jewel >= 17 && jewel <= 39));
    }

    player.gems = 1;
    player.jewels = -4; // a damaged count holds nothing to sell
    // The single gem is taken once, and a second take finds none left.
    EXPECT_TRUE(takePieceToAppraise(AppraisalPiece::gem));
    EXPECT_FALSE(takePieceToAppraise(AppraisalPiece::gem));
    EXPECT_FALSE(takePieceToAppraise(AppraisalPiece::jewel));
    EXPECT_EQ(player.gems, 0);
    EXPECT_EQ(player.jewels, -4);

    player.goldCoins = INT32_MAX - 3;
    // Paying 39 gold into a purse 3 below the limit stops at INT32_MAX.
    payAppraisal(39);
    EXPECT_EQ(player.goldCoins, INT32_MAX);
}
