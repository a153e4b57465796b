// The City's banks: their table, with each account's terms.
#include "trade/bank_tables.h"

const BankRecord bankTable[bankCount] = {
    {"First City Bank", {{0.5f, 0.3f, 0}, {0.9f, 0.9f, 0}, {2.6f, 3.0f, 0}}, 37, 51},
    {"Granite Bank", {{0.5f, 0.2f, 0}, {1.0f, 1.0f, 0}, {2.7f, 3.1f, 0}}, 38, 51},
    {"Gram's Gold Exchange", {{0.6f, 0.1f, 0}, {1.3f, 1.0f, 0}, {3.2f, 3.3f, 0}}, 39, 46},
};
