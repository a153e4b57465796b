#include "items/item_screens.h"

std::int32_t askWithdrawAmount(std::int32_t) {
    return 0;
}
std::int32_t withdrawFromLocker(std::int32_t) {
    return 0;
}
std::int32_t askDepositAmount(std::int32_t) {
    return 0;
}
std::int32_t depositToLocker(std::int32_t) {
    return 0;
}
