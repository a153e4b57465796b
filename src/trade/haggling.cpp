#include "trade/haggling.h"

void priceItem(HaggleState&, std::int32_t) {}
void priceItem(HaggleState&, std::int32_t, std::int32_t) {}
