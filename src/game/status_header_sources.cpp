// The game state the shell's status header shows.
#include "shell/status_header_sources.h"

#include "encounters/encounter_state.h"
#include "encounters/message_queue.h"
#include "items/carried_weight.h"
#include "items/item_screens.h"
#include "world/current_map.h"
#include "world/maze_view_rules.h"

namespace {

// A texture set from a zone file may lie outside the table: no textures.
void floorAndCeiling(std::int32_t set, std::int32_t& floor, std::int32_t& ceiling) {
    const TextureSetRecord& record = textureSetRecord(set);
    floor = record.floor;
    ceiling = record.ceiling;
}

// The encounter loop runs while either holds.
bool encounterRunning() {
    return encounterActive || messagesPending;
}

} // namespace

const StatusHeaderSources statusHeaderSources = {
    noteObjectsHere, computeCarriedWeight, floorAndCeiling, encounterRunning, locationDescription};
