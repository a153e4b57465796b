// What the City's trading establishments share with the rest of the game:
// their tables, the daily stock of the smiths and clothing shops, the banks'
// daily interest, and the places the location dispatcher opens, each
// declared beside its file.
#pragma once

#include "trade/bank_rules.h"
#include "trade/bank_tables.h"
#include "trade/bank_visit.h"
#include "trade/city_store_visit.h"
#include "trade/clothing_shop_tables.h"
#include "trade/clothing_shop_visit.h"
#include "trade/smith_tables.h"
#include "trade/smithy_visit.h"
