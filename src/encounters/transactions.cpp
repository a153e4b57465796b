#include "encounters/transactions.h"

void attemptCharm() {}
void attemptTrick() {}
void hailMonster() {}
void beginTransact() {}
void letMonsterLeave() {}
void yieldToRobber() {}
void buyHealerDiseaseCure() {}
void buyHealerPoisonCure() {}
