// What the City's trading establishments share with the rest of the game:
// their tables, the daily stock of the smiths and clothing shops, and the
// banks' daily interest.
#pragma once

#include <cstdint>
#include <string>

// A smith's or a clothing shop's row: both kinds of shop are one record.
struct ShopRecord {
    std::string name;
    float spareFactor;
    float priceFactor;
    std::int32_t placeId;
    std::int32_t openingHour;
    std::int32_t closingHour;
};

// Smiths

struct SmithWareRecord {
    std::string name;
    std::int32_t objectType;
    std::int32_t basePrice;
    std::int32_t itemRef; // weaponTable row above 10, else the armour suit 1 to 9
};

constexpr int smithCount = 4;
constexpr int smithWareCount = 23;
constexpr int smithStockSize = 10;
constexpr int armourSuitCount = 9;
constexpr int maxArmourPiecesPerSuit = 4;

extern const ShopRecord smithTable[smithCount];
extern const SmithWareRecord smithWareTable[smithWareCount];
// The armourTable rows that a sale of suit s + 1 adds, in order; -1 ends a
// suit of three pieces.
extern const std::int32_t armourSuitPieces[armourSuitCount][maxArmourPiecesPerSuit];

// Each smith's ten wares of the day: smithWareTable rows, distinct,
// ascending, the first always 0. Saved with the game.
extern std::int32_t smithStock[smithCount][smithStockSize];

void restockSmiths();

// Clothing shops

constexpr int clothingShopCount = 15;
constexpr int clothingShopStockSize = 12;
constexpr int firstShopGarmentRow = 13; // clothingTable rows 13 to 27
constexpr int lastShopGarmentRow = 27;

extern const ShopRecord clothingShopTable[clothingShopCount];

// Each shop's twelve garments of the day: clothingTable rows 13 to 27,
// distinct, ascending. Saved with the game.
extern std::int32_t clothingShopStock[clothingShopCount][clothingShopStockSize];

void restockClothingShops();

// Banks

struct AccountTermsRecord {
    float interestRate; // percent per day
    float failureRate;  // percent per day, shown only
    std::int32_t failureCount;
};

struct BankRecord {
    std::string name;
    AccountTermsRecord accountTerms[3]; // low, medium, high risk
    std::int32_t placeId;
    std::int32_t jobChance;
};

constexpr int bankCount = 3;
constexpr int accountKindsPerBank = 3;

extern const BankRecord bankTable[bankCount];

// Adds one day's interest to every account with money in it
// (PlayerRecord.accountBalance, index bank * 3 + kind).
void applyDailyBankInterest();

// The establishments' screens, opened by the location dispatcher. Each
// tells its branches apart by PlayerRecord.placeId and steps back out.
void runBank();
void runCityStore();
void runClothingShop();
void runSmithy();
