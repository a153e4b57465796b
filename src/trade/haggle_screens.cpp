#include "trade/haggling.h"

HaggleEnd haggleOverItem(const SellerRecord&, HaggleState&, const std::string&, std::int32_t&,
                         std::int32_t, void (*)()) {
    return HaggleEnd::backToList;
}
