/*
 * Keeps the bank's rules on the player record: each account is one slot of player.accountOpen and
 * player.accountBalance, indexed bank row times accountKindsPerBank plus kind, and the calls given
 * an account index check it with validAccount first. Coppers leave a balance as gold, silver and
 * copper coins only after purseCanTakeCoppers has passed. Appraisal checks the purse against the
 * piece's highest value, takes the piece, then draws its worth and value.
 */
#include "trade/bank_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "shell/coins.h"
#include "shell/counts.h"
#include "shell/random.h"
#include "trade/bank_tables.h"
#include "world/player_record.h"

namespace {

// A piece's value in gold: a draw from lowest to highest, plus what is added
// to it. The draw and the purse's check before a sale both read it here.
struct ValueDraw {
    std::int32_t lowest;
    std::int32_t highest;
    std::int32_t added;
};
// A gem is worth 1 to 13 gold; a jewel draws 1 to 23 and adds 16, so 17 to 39.
constexpr ValueDraw gemValueDraw = {1, 13, 0};
constexpr ValueDraw jewelValueDraw = {1, 23, 16};

constexpr const ValueDraw& valueDrawOf(AppraisalPiece piece) {
    return piece == AppraisalPiece::gem ? gemValueDraw : jewelValueDraw;
}

bool validAccount(std::int32_t account) {
    return account >= 0 && account < accountCount;
}

} // namespace

std::int32_t bankRowForPlace(std::int32_t placeId) {
    for (std::int32_t row = 0; row < bankCount; ++row) {
        if (bankTable[row].placeId == placeId) {
            return row;
        }
    }
    return noBank;
}

// No range check: row 2, kind 1 gives 7, and noBank with kinds 0 to 2 gives -3 to -1, which
// validAccount later rejects.
std::int32_t accountIndex(std::int32_t bankRow, std::int32_t kind) {
    return bankRow * accountKindsPerBank + kind;
}

bool accountIsOpen(std::int32_t account) {
    return validAccount(account) && player.accountOpen[account] != 0;
}

std::int32_t accountBalanceOf(std::int32_t account) {
    return validAccount(account) ? player.accountBalance[account] : 0;
}

void creditCoppersAsCoins(std::int32_t amount) {
    if (amount <= 0) {
        return;
    }
    // Example: 1234 coppers add 12 gold, 3 silver and 4 copper; 1200 adds 12 gold and skips the
    // rest.
    addToCount(player.goldCoins, amount / 100);
    if (amount % 100 > 0) {
        addToCount(player.silverCoins, (amount % 100) / 10);
        addToCount(player.copperCoins, amount % 10);
    }
}

bool purseCanTakeCoppers(std::int32_t amount) {
    return amount <= 0 || purseCanTake(amount / 100, (amount % 100) / 10, amount % 10);
}

Deposit depositIntoAccount(std::int32_t account, std::int32_t amount) {
    if (!validAccount(account) || amount < 0 || !canAfford(0, 0, amount)) {
        return {DepositResult::shortPurse, 0};
    }
    std::int32_t& balance = player.accountBalance[account];
    // A full balance gives taken 0 and accountFull; a nearly full one takes only what fits and
    // reports partly. An amount of 0 passes through, opens the account and reports deposited.
    const std::int32_t taken = std::min(amount, roomIn(balance));
    if (taken == 0 && amount > 0) {
        return {DepositResult::accountFull, 0};
    }
    player.accountOpen[account] = 1;
    payCoins(0, 0, taken);
    balance += taken;
    return {taken == amount ? DepositResult::deposited : DepositResult::partly, taken};
}

WithdrawalResult withdrawFromAccount(std::int32_t account, std::int32_t amount) {
    // The balance is checked before the purse, so an overdraw reports shortBalance even when the
    // purse is full too.
    if (!validAccount(account) || amount < 0 || amount > player.accountBalance[account]) {
        return WithdrawalResult::shortBalance;
    }
    if (!purseCanTakeCoppers(amount)) {
        return WithdrawalResult::purseFull;
    }
    player.accountBalance[account] -= amount;
    creditCoppersAsCoins(amount);
    return WithdrawalResult::paid;
}

bool closeAccount(std::int32_t account) {
    // A balance of 0 or less passes the purse check, pays nothing and is set to 0.
    if (!validAccount(account) || !purseCanTakeCoppers(player.accountBalance[account])) {
        return false;
    }
    player.accountOpen[account] = 0;
    creditCoppersAsCoins(player.accountBalance[account]);
    player.accountBalance[account] = 0;
    return true;
}

std::int32_t piecesCarried(AppraisalPiece piece) {
    return piece == AppraisalPiece::gem ? player.gems : player.jewels;
}

bool purseCanTakeAppraisal(AppraisalPiece piece) {
    const ValueDraw& draw = valueDrawOf(piece);
    // Tested before the draw, against 13 gold for a gem and 39 for a jewel, so any value the roll
    // can give is covered.
    return fitsInto(player.goldCoins, draw.highest + draw.added);
}

bool takePieceToAppraise(AppraisalPiece piece) {
    std::int32_t& count = piece == AppraisalPiece::gem ? player.gems : player.jewels;
    if (count <= 0 || !purseCanTakeAppraisal(piece)) {
        return false;
    }
    --count;
    return true;
}

std::int32_t appraisedValue(AppraisalPiece piece, std::int32_t worthDraw, std::int32_t valueDraw) {
    // Worth draws 0 and 1 make the piece worthless; 2 to 20 give the value draw plus the kind's
    // addition.
    if (worthDraw < 2) {
        return 0;
    }
    return valueDraw + valueDrawOf(piece).added;
}

std::int32_t rollAppraisal(AppraisalPiece piece) {
    const std::int32_t worthDraw = randomBetween(0, 20);
    if (worthDraw < 2) {
        return 0;
    }
    const ValueDraw& draw = valueDrawOf(piece);
    return appraisedValue(piece, worthDraw, randomBetween(draw.lowest, draw.highest));
}

void payAppraisal(std::int32_t gold) {
    addToCount(player.goldCoins, std::max(gold, 0));
}

void applyDailyBankInterest() {
    for (int i = 0; i < bankCount * accountKindsPerBank; ++i) {
        const std::int32_t balance = player.accountBalance[i];
        if (balance <= 0) {
            continue;
        }
        // The float rate is taken at its exact value, so 0.9 (stored a
        // little below) earns 8 on 1000, not 9.
        const double rate =
            bankTable[i / accountKindsPerBank].accountTerms[i % accountKindsPerBank].interestRate;
        // Example: 1234 at 0.5 percent gives 6.17, truncated to 6.
        const double interest = std::trunc(static_cast<double>(balance) / 100.0 * rate);
        // A balance near the top of int32 must not wrap into a negative one.
        const double grown = static_cast<double>(balance) + interest;
        player.accountBalance[i] = clampedCount(static_cast<std::int64_t>(grown));
    }
}
