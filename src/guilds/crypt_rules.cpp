/*
 * Gives the staff piece by laying it on the floor and then marking that row carried.
 */
#include "guilds/crypt_rules.h"

#include "items/object_buffer.h"

StaffPieceGift giveStaffPiece() {
    if (isQuestItemCarried(staffPieceKind) != 0) {
        return StaffPieceGift::alreadyCarried;
    }
    const std::int32_t row = addQuestItemOnFloor(staffPieceKind);
    // Any row outside the buffer means no room.
    if (row < 0 || row >= objectBufferSize) {
        return StaffPieceGift::noRoom;
    }
    setObjectLocation(row, ObjectLocation::carried);
    return StaffPieceGift::given;
}
