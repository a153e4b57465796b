// The guild locker's amount dialogs.
#pragma once

#include <cstdint>

// The movers return the amount that really moved.
std::int32_t askWithdrawAmount(std::int32_t code);
std::int32_t withdrawFromLocker(std::int32_t code);
std::int32_t askDepositAmount(std::int32_t code);
std::int32_t depositToLocker(std::int32_t code);
