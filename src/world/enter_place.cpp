/*
 * Puts the screen in location mode, loads the picture unless given keepPicture, marks each listed
 * cell seen on the current map, and starts a given song in the returned visit.
 */
#include "world/enter_place.h"

#include "shell/location_pictures.h"
#include "world/automap.h"
#include "world/player_record.h"

PlaceVisit enterPlace(std::int32_t picture, const std::vector<PlaceCell>& seenCells,
                      const PlaceSong* song) {
    PlaceVisit visit;
    player.screenMode = ScreenMode::location;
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
