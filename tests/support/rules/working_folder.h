// Every test binary works in a folder of its own, made when it starts and
// removed when it ends, never in the checkout: its data/ links the checkout's
// data tree but for saves, a folder of its own holding an empty ten-line slot
// list, and its qvz.ini is the shipped one (tests/fixtures/settings). So no
// test reads or writes the player's saves or settings, whatever they hold.
#pragma once

#include <filesystem>
#include <string>

// Ten empty slots, as the fixture's slot list holds them.
extern const std::string emptySlotList;

std::filesystem::path testWorkingFolder();
// Makes the folder current again and puts its saves and settings back as
// they were made; done before every test, so no test reads another's.
void putBackTestWorkingFolder();
