// The screens at a tavern's door: the membership offer of the members'
// clubs and the closed screen. Every frame starts with the caller's frame
// starter (the visit passes its song frame).
#pragma once

#include <cstdint>

#include "shell/place_kit.h"

// Admits the player to tavern t at PlayerRecord.hour: the membership offer
// while it has dues (at any hour), else the closed screen when it is shut.
// True when the player goes on to the welcome; false when the visit ends.
bool runTavernAdmission(FrameStarter beginFrame, std::int32_t tavern);

// "Sorry, we are closed..." with tavern t's hours, until any key.
void showTavernClosed(FrameStarter beginFrame, std::int32_t tavern);

// The dues asked until "Y" or "N". True once paid (the player goes in at
// once, whatever the hour); false for "N" or after "I'm sorry... You have
// not the funds.".
bool runTavernMembershipOffer(FrameStarter beginFrame, std::int32_t tavern);
