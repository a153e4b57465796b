// Feeds any bytes to the save loader as a save file. A file it accepts is
// copied over the record; every index the game takes from it must then lie
// inside its table, a second save of the result must load back the same, and
// the clock must run on it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/save_file.h"
#include "guilds/guild_tables.h"
#include "items/carried_weight.h"
#include "items/object_buffer.h"
#include "items/spell_casting.h"
#include "world/automap.h"
#include "world/clock.h"
#include "world/player_record.h"

namespace {

void require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

bool isRowOrNone(std::int32_t slot) {
    return slot == noObjectRow || (slot >= 0 && slot < player.objectCount);
}

void checkLoadedRecord() {
    require(player.objectCount >= 0 && player.objectCount <= objectBufferSize);
    for (const std::int32_t slot :
         {player.primaryWeapon, player.secondaryWeapon, player.headArmour, player.bodyArmour,
          player.legArmour, player.armArmour, player.clothing[0], player.clothing[1],
          player.clothing[2], player.clothing[3]}) {
        require(isRowOrNone(slot));
    }
    require(player.mapNumber >= 0 && player.mapNumber < automapPlanes);
    require(player.x >= 0 && player.x < player.mapWidth && player.mapWidth <= 64);
    require(player.y >= 0 && player.y < player.mapHeight && player.mapHeight <= 64);
    require(player.facing >= 1 && player.facing <= 4);
    require(player.cellOffset >= 0.0f && player.cellOffset <= 2.0f);
    require(player.knownSpellCount >= 0 && player.knownSpellCount <= spellCount);
    require(player.activeSpellIndex >= 0 && player.activeSpellIndex < activeSpellCount);
    require(player.fixedEncounterSquare >= 0 && player.fixedEncounterSquare < 32);
    for (const KnownSpellRecord& row : knownSpells) {
        require(row.spellIndex == noSpell || (row.spellIndex >= 0 && row.spellIndex < spellCount));
    }
    for (const char c : player.name) {
        require(c >= 32 && c < 127);
    }
    // The game's own readers of the rows.
    for (std::int32_t row = 0; row < objectBufferSize; ++row) {
        getObjectName(row);
    }
    computeCarriedWeight();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SaveFileContents contents;
    if (!readSaveFile(std::string_view(reinterpret_cast<const char*>(data), size), contents)) {
        return 0;
    }
    applySaveFile(contents);
    checkLoadedRecord();

    // What a load settled, a save keeps: saved and loaded again, it stays.
    // The second load takes the saved values straight from saveBuffer; the
    // text of a save is written and read by the same code on every input and
    // would double the time per input (a save is 24578 lines).
    fillSaveBuffer();
    contents.values.assign(saveBuffer, saveBuffer + saveBufferSize);
    const std::string name = player.name;
    const float offset = player.cellOffset;
    applySaveFile(contents);
    fillSaveBuffer();
    require(std::equal(contents.values.begin(), contents.values.end(), saveBuffer));
    require(player.name == name && player.cellOffset == offset);

    // Whatever was loaded, an hour of the clock (a new day when it strikes
    // midnight) steps every count without wrapping.
    advanceHour();
    return 0;
}
