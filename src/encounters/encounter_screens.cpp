/*
 * Draws the shared top of every encounter frame and plays the greeting sound. drawEncounterFrame
 * starts the frame and draws the header. When a message waits, it also draws the first queued
 * message from row 3, and the caller presents the frame.
 */
#include "encounters/encounter_screens.h"

#include <cstdint>
#include <string>

#include "encounters/encounter_frame.h"
#include "encounters/encounter_group.h"
#include "encounters/message_queue.h"
#include "shell/audio.h"
#include "shell/game_frames.h"
#include "shell/text_console.h"
#include "world/player_record.h"

void playMonsterEncounterSound() {
    const std::int32_t sound = encounterSoundFor(player.scenario, encounterGroup[0].alignment);
    if (sound != noEncounterSound) {
        playEncounterSound(sound);
    }
}

void drawEncounterHeader() {
    setTextColour(111, 159, 6, 255);
    const std::string line = encounterHeaderText();
    // Centres the header in 40 columns: a 10-character header starts at column 15.
    drawUpperText((40 - static_cast<std::int32_t>(line.size())) / 2, 5, line);
    setTextColour(215, 215, 215, 255);
}

void drawEncounterFrame() {
    beginEncounterFrame();
    drawEncounterHeader();
    if (messagesPending) {
        drawCentredLinesFrom(3, messageQueue[0]);
    }
}
