// The banks' rules apart from their screens: which bank a place is, the nine
// accounts and their daily interest, paying coppers out as coins and the
// appraisal of gems and jewels.
// Nothing moves into a purse or an account that cannot hold it.
#pragma once

#include <cstdint>

constexpr std::int32_t accountCount = 9;
constexpr std::int32_t noBank = -1;

// The bankTable row whose placeId matches, or noBank.
std::int32_t bankRowForPlace(std::int32_t placeId);
// The account of kind 0 to 2 at bank row 0 to 2.
std::int32_t accountIndex(std::int32_t bankRow, std::int32_t kind);

// Adds one day's interest to every account with money in it
// (PlayerRecord.accountBalance, index bank * 3 + kind).
void applyDailyBankInterest();

// An index outside the nine accounts is never open and holds nothing; a
// flag other than 0 from a save counts as open.
bool accountIsOpen(std::int32_t account);
std::int32_t accountBalanceOf(std::int32_t account);

// Splits the coppers into gold, then silver and copper coins; a negative
// amount pays nothing and the coin counts saturate.
void creditCoppersAsCoins(std::int32_t amount);
// True when the purse can take the coins creditCoppersAsCoins would add.
bool purseCanTakeCoppers(std::int32_t amount);

enum class DepositResult {
    deposited,   // all of it
    partly,      // only what still fitted under the int limit
    accountFull, // the balance is at the limit: nothing moved
    shortPurse,  // or no such account: nothing moved
};
struct Deposit {
    DepositResult result;
    std::int32_t taken; // coppers that left the purse
};
// When the purse holds the amount: opens the account, takes the coins and
// adds them to the balance. A balance near the int limit takes only what
// still fits, so no coin is lost.
Deposit depositIntoAccount(std::int32_t account, std::int32_t amount);

enum class WithdrawalResult { paid, shortBalance, purseFull };
// When the balance holds the amount and the purse can take it as coins:
// takes it off and pays it out; otherwise nothing moves.
WithdrawalResult withdrawFromAccount(std::int32_t account, std::int32_t amount);
// Closes the account and pays out its balance (nothing for one below 0).
// False, and the account left as it was, when the purse cannot take it.
bool closeAccount(std::int32_t account);

// The appraisal department: 1 fine gems, 2 magnificent jewelry.
enum class AppraisalPiece : std::int32_t { gem = 1, jewel = 2 };

std::int32_t piecesCarried(AppraisalPiece piece);
// True when the gold coins can take the highest value the piece may have.
bool purseCanTakeAppraisal(AppraisalPiece piece);
// Takes one piece of the kind from the player; false, and nothing taken,
// when none is carried or the purse could not take its value.
bool takePieceToAppraise(AppraisalPiece piece);
// The value in gold of a piece from the worth draw (0 to 20) and the value
// draw (1 to 13 for a gem, 1 to 23 for a jewel); 0 is worthless.
std::int32_t appraisedValue(AppraisalPiece piece, std::int32_t worthDraw, std::int32_t valueDraw);
// Draws the worth and, only for a piece of worth, its value.
std::int32_t rollAppraisal(AppraisalPiece piece);
// Adds the value to the gold coins, saturating (takePieceToAppraise has
// made sure it fits).
void payAppraisal(std::int32_t gold);
