// The cast menu and what a cast spell shows.
#pragma once

#include <cstdint>
#include <string>

void runCastMenu();
void castSpell(std::int32_t knownRow);
void showSpellCastMessage(const std::string& name);
void showSpellBackfireMessage(std::int32_t damage);
