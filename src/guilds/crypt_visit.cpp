// The crypt of King Halvik: his ghost tells his story once and gives a
// piece of a staff; every visit ends outside at (14, 28).
#include "guilds/crypt_visit.h"

#include <cstdint>

#include "guilds/crypt_rules.h"
#include "guilds/crypt_texts.h"
#include "shell/location_pictures.h"
#include "shell/place_kit.h"
#include "shell/prompts.h"
#include "world/building_cells.h"
#include "world/player_record.h"

void runCrypt() {
    const PlaceVisit visit = enterPlace(LocationPicture::crypt, cryptCells);
    showMessageUntilSpace(cryptOpeningText);
    if (player.cryptStoryTold) {
        showMessageUntilSpace(cryptNoMoreText);
    } else {
        player.cryptStoryTold = true;
        for (std::int32_t page = 0; page < cryptStoryPageCount; ++page) {
            showMessageUntilSpace(cryptStoryPage(page, player.name));
        }
        if (giveStaffPiece() == StaffPieceGift::noRoom) {
            // The piece waits for a later visit: the ghost tells the story
            // again then and gives it once there is room.
            player.cryptStoryTold = false;
            showMessageUntilSpace(cryptNoRoomText);
        }
    }
    leavePlaceAt(visit, cryptExitX, cryptExitY, 1.6f);
}
