#include "items/item_screens.h"

void runCastMenu() {}
void castSpell(std::int32_t) {}
void showSpellCastMessage(const std::string&) {}
void showSpellBackfireMessage(std::int32_t) {}
