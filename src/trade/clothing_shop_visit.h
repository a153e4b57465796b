// A visit to one of the City's clothing shops.
#pragma once

// Opened by the location dispatcher; tells the shops apart by
// PlayerRecord.placeId and steps back out.
void runClothingShop();
