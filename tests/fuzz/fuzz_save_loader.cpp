// Feeds any bytes to the save loader as a save file. A file it accepts is
// copied over the record; every index the game takes from it must then lie
// inside its table, and a second save of the result must load back the same.
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "guilds/guild_tables.h"
#include "items/carried_weight.h"
#include "items/object_buffer.h"
#include "items/spell_casting.h"
#include "world/automap.h"
#include "world/player_record.h"
#include "world/save_file.h"

namespace {

pid_t displayServer = -1;

void stopDisplayServer() {
    if (displayServer > 0) {
        kill(displayServer, SIGTERM);
        waitpid(displayServer, nullptr, 0);
    }
}

// The save tables share their files with places that hold pictures, and SFML
// builds a texture only with an X display. Without one, a private Xvfb is
// started before any global of the game is constructed.
__attribute__((constructor(101))) void provideDisplay() {
    if (std::getenv("DISPLAY") != nullptr) {
        return;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        return;
    }
    displayServer = fork();
    if (displayServer == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
               "64x64x24", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c = 0;
    while (displayServer > 0 && read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(fds[0]);
    if (!number.empty()) {
        setenv("DISPLAY", (":" + number).c_str(), 1);
        std::atexit(stopDisplayServer);
    }
}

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
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    SaveFileContents contents;
    if (!readSaveFile(in, contents)) {
        return 0;
    }
    applySaveFile(contents);
    checkLoadedRecord();

    // What a load settled, a save keeps: saved and loaded again, it stays.
    fillSaveBuffer();
    const std::string once = saveFileText();
    std::istringstream again(once);
    require(readSaveFile(again, contents));
    applySaveFile(contents);
    fillSaveBuffer();
    require(saveFileText() == once);
    return 0;
}
