// The City's general store.
#pragma once

#include "trade/haggle_screens.h"

// Opened by the location dispatcher; steps back out.
void runCityStore();

// The seller of the store's battle gear, whose bargains the haggle screens
// run.
extern const SellerRecord gearSeller;
