#include "encounters/transactions.h"

void offerToMonster() {}
void buyHealerWoundHealing() {}
std::int32_t askHealAmount() {
    return 0;
}
void dropMonsterTreasure() {}
