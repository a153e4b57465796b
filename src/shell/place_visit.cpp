// Entering and leaving a place: its picture, its song and the step back out.
#include "shell/place_visit.h"

#include "shell/audio.h"
#include "shell/location_pictures.h"
#include "shell/place_visit_services.h"
#include "shell/song_files.h"
#include "shell/song_lyrics.h"
#include "world/player_record.h"

namespace {

// The words of the song last started, for F1.
std::string songLyrics;

void loadSongLyrics() {
    if (!songLyrics.empty()) {
        loadLyricScript(songLyrics);
    }
}

void stopSong(const PlaceVisit& visit) {
    if (visit.playsSong) {
        stopPlaceMusic();
    }
}

} // namespace

PlaceSong placeSong(std::int32_t song) {
    return {songFile(song, player.musicSetB), songLyricScript(song)};
}

PlaceVisit enterPlace(std::int32_t picture, const std::vector<PlaceCell>& seenCells,
                      const PlaceSong* song) {
    PlaceVisit visit;
    player.screenMode = ScreenMode::location;
    if (picture != keepPicture) {
        loadLocationPicture(picture);
    }
    for (const PlaceCell& cell : seenCells) {
        placeVisitServices.markCellSeen(player.mapNumber, cell.x, cell.y);
    }
    if (song != nullptr) {
        startPlaceSong(visit, *song);
    }
    return visit;
}

bool startPlaceSong(PlaceVisit& visit, const PlaceSong& song) {
    // A missing file leaves the place silent; the stream reports it once.
    const bool opened = playPlaceMusic(song.musicFile);
    songLyrics = song.lyricScript;
    loadSongLyrics();
    visit.playsSong = true;
    return opened;
}

void restartPlaceSong() {
    loadSongLyrics();
    replayPlaceMusic();
}

void stopPlaceSong(PlaceVisit& visit) {
    stopSong(visit);
    visit.playsSong = false;
}

bool placeSongOpened() {
    return placeMusicOpened();
}

void leavePlace(const PlaceVisit& visit) {
    stopSong(visit);
    stepBackFromLocation();
}

void leavePlaceAt(const PlaceVisit& visit, std::int32_t x, std::int32_t y, float cellOffset) {
    stopSong(visit);
    // Staying put (stairs that lead nowhere) keeps the way back.
    const bool carried = x != player.x || y != player.y;
    player.x = x;
    player.y = y;
    if (carried) {
        keepWayBackHere();
    }
    player.cellOffset = cellOffset;
    player.screenMode = ScreenMode::maze;
}
