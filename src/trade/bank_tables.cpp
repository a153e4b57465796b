// The City's banks: their table, with each account's terms.
#include "trade/bank_tables.h"

// Three banks, one row each; the row's position is the bank row that bankRowForPlace returns for
// place ids 37, 38 and 39 and that accountIndex multiplies. Within a row the three terms are the
// low, medium and high risk kinds; interest reads interestRate, and failureCount starts at 0 for
// every account.
const BankRecord bankTable[bankCount] = {
    {.name = "First City Bank",
     .accountTerms = {{.interestRate = 0.5f, .failureRate = 0.3f, .failureCount = 0},
                      {.interestRate = 0.9f, .failureRate = 0.9f, .failureCount = 0},
                      {.interestRate = 2.6f, .failureRate = 3.0f, .failureCount = 0}},
     .placeId = 37,
     .jobChance = 51},
    {.name = "Granite Bank",
     .accountTerms = {{.interestRate = 0.5f, .failureRate = 0.2f, .failureCount = 0},
                      {.interestRate = 1.0f, .failureRate = 1.0f, .failureCount = 0},
                      {.interestRate = 2.7f, .failureRate = 3.1f, .failureCount = 0}},
     .placeId = 38,
     .jobChance = 51},
    {.name = "Gram's Gold Exchange",
     .accountTerms = {{.interestRate = 0.6f, .failureRate = 0.1f, .failureCount = 0},
                      {.interestRate = 1.3f, .failureRate = 1.0f, .failureCount = 0},
                      {.interestRate = 3.2f, .failureRate = 3.3f, .failureCount = 0}},
     .placeId = 39,
     .jobChance = 46},
};
