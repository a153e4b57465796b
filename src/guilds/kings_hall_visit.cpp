// The goblin king's and the troll king's halls: talk screens over the
// hall's picture with the king's song.
#include "guilds/kings_hall_visit.h"

#include <string>
#include <vector>

#include "guilds/kings_rules.h"
#include "items/object_buffer.h"
#include "shell/audio.h"
#include "shell/game_frames.h"
#include "shell/place_kit.h"
#include "shell/place_kit_loop.h"
#include "shell/song_files.h"
#include "shell/song_frame.h"
#include "shell/song_lyrics.h"
#include "shell/text_console.h"
#include "world/building_cells.h"
#include "world/player_record.h"

namespace {

void drawHallLines(const std::vector<HallLine>& lines) {
    for (const HallLine& line : lines) {
        if (line.centred) {
            drawCentredLinesFrom(line.row, line.text);
        } else {
            drawText(line.column, line.row, line.text);
        }
    }
}

// The challenge and the thanks advance the lyrics; the other screens hold
// them still.
FrameStarter frameStarterOf(KingScreen screen) {
    return screen == KingScreen::challenge || screen == KingScreen::thanks ? beginSongFrame
                                                                           : beginLocationFrame;
}

void runKingsHall(King king) {
    const KingHall& hall = kingHall(king);
    const PlaceVisit visit =
        enterPlace(hall.picture, king == King::goblin ? goblinKingsHallCells : trollKingsHallCells);
    // The song and its lyrics start once on entry, whichever screen comes
    // first: a missing script reports itself once, not on every frame.
    playLocationMusic(kingSongNumber(king, player.musicSetB));
    loadLyricScript(songLyricScript(hall.wordsOf));
    KingScreen screen = kingFirstScreen(isQuestItemCarried(hall.wantedItem) != 0);
    while (screen != KingScreen::leave) {
        const bool carried = isQuestItemCarried(hall.wantedItem) != 0;
        const std::vector<HallLine> lines = kingScreenLines(king, screen, carried, player.name);
        const std::vector<std::string> keys = kingScreenKeys(king, screen, carried);
        const FrameStarter beginFrame = frameStarterOf(screen);
        std::string key;
        if (keys.empty()) {
            // One frame, then on whatever the key.
            beginFrame();
            drawHallLines(lines);
            presentFrame();
            key = readKeyName();
        } else {
            key =
                holdScreen(beginFrame, [&lines] { drawHallLines(lines); }, nullptr, {keys, false});
        }
        screen = kingScreenAfterKey(king, screen, key, carried);
    }
    leaveKingsHall(king);
    stopLocationMusic();
    leavePlace(visit);
}

} // namespace

void runGoblinKing() {
    runKingsHall(King::goblin);
}

void runTrollKing() {
    runKingsHall(King::troll);
}
