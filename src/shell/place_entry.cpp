/*
 * Enters and leaves a place whose song plays through a music stream the place supplies. enterPlace
 * switches to the location screen, shows the picture, marks the given cells seen and may start the
 * song. leavePlace or leavePlaceAt later stops that stream and returns the player to the maze.
 */
#include <SFML/Audio/Music.hpp>

#include "shell/pictures.h"
#include "shell/place_kit.h"
#include "shell/song_lyrics.h"
#include "world/automap.h"
#include "world/player_record.h"

namespace {

void stopSong(const PlaceVisit& visit) {
    if (visit.song != nullptr) {
        visit.song->stop();
    }
}

} // namespace

PlaceVisit enterPlace(std::int32_t picture, const std::vector<PlaceCell>& seenCells,
                      const PlaceSong* song) {
    PlaceVisit visit;
    player.screenMode = ScreenMode::location;
    // Passing keepPicture leaves the current location picture shown.
    if (picture != keepPicture) {
        loadLocationPicture(picture);
    }
    for (const PlaceCell& cell : seenCells) {
        markCellSeen(player.mapNumber, cell.x, cell.y);
    }
    if (song != nullptr) {
        startPlaceSong(visit, *song);
    }
    return visit;
}

bool startPlaceSong(PlaceVisit& visit, const PlaceSong& song) {
    if (song.stream == nullptr) {
        return false;
    }
    // A missing file leaves the place silent; the stream reports it, and
    // playing a stream that never opened would report it a second time.
    const bool opened = song.stream->openFromFile(song.musicFile);
    // The lyrics load even when the file did not open.
    loadLyricScript(song.lyricScript);
    if (opened) {
        song.stream->play();
    }
    // The visit keeps the stream even when opening failed, so leaving always calls stop on it.
    visit.song = song.stream;
    return opened;
}

void leavePlace(const PlaceVisit& visit) {
    stopSong(visit);
    stepBackFromLocation();
}

void leavePlaceAt(const PlaceVisit& visit, std::int32_t x, std::int32_t y, float cellOffset) {
    stopSong(visit);
    player.x = x;
    player.y = y;
    player.cellOffset = cellOffset;
    player.screenMode = ScreenMode::maze;
}
