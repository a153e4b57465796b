// Entering and leaving a place: its picture, its song and the step back out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PlaceCell {
    std::int32_t x;
    std::int32_t y;
};

// A place names its song; the shell's one place stream plays it.
struct PlaceSong {
    std::string musicFile;   // path from the game folder
    std::string lyricScript; // bare name, as loadLyricScript takes it; "" for a tune without words
};

// Song s of songFiles (song_files.h) as the player's music set plays it,
// with its words.
PlaceSong placeSong(std::int32_t song);

// What a visit must undo when it ends.
struct PlaceVisit {
    bool playsSong = false; // this visit started the place's song and has not stopped it
};

// A picture number outside 1 to 25: the picture shown stays.
constexpr std::int32_t keepPicture = 0;

// The kit's first step: location screen mode, the place's picture, its
// building's cells seen on the current map's automap, and its song when one
// is given.
PlaceVisit enterPlace(std::int32_t picture, const std::vector<PlaceCell>& seenCells = {},
                      const PlaceSong* song = nullptr);
// Starts a song later in the visit (after a first frame, say), its lyrics
// from their start; leaving stops it. False when the music file could not be
// opened (the place stays silent).
bool startPlaceSong(PlaceVisit& visit, const PlaceSong& song);
// F1: the last song's lyrics from their start again, and the song too when
// its file opened.
void restartPlaceSong();
// Silences the visit's song for the rest of the visit.
void stopPlaceSong(PlaceVisit& visit);
// Whether the last song started opened its file.
bool placeSongOpened();
// Stops the visit's song and steps back onto the cell the player came from.
void leavePlace(const PlaceVisit& visit);
// Stops the visit's song and sets the player down at (x, y) on the maze, for
// the places that move the player instead of stepping back; a later step
// back starts from there.
void leavePlaceAt(const PlaceVisit& visit, std::int32_t x, std::int32_t y, float cellOffset);
