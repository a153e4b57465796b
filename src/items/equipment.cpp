/*
 * Keeps the player's ten equipment slots, which hold object-buffer row numbers, in step with the
 * buffer, and spends food, water and torches. Every row argument is first checked against
 * player.objectCount clamped to the buffer size, so a stale slot value counts as empty. Lighting a
 * torch first creates a lit-torch weapon row and then moves it into a hand, and the torch count
 * falls only after that. The timepiece text uses "@" to break rows.
 */
#include "items/equipment.h"

#include <algorithm>
#include <array>

#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "items/weapon_tables.h"
#include "world/player_record.h"

namespace {

constexpr std::int32_t foodRelief = 16;
constexpr std::int32_t waterRelief = 15;

// Slot order is the two hands, the four armour parts, then the four clothing slots; isEquipped
// scans all ten.
std::array<std::int32_t*, 10> equipSlots() {
    return {&player.primaryWeapon, &player.secondaryWeapon, &player.headArmour,
            &player.bodyArmour,    &player.legArmour,       &player.armArmour,
            &player.clothing[0],   &player.clothing[1],     &player.clothing[2],
            &player.clothing[3]};
}

bool isRowInUse(std::int32_t row) {
    // Only rows below the clamped objectCount are in use.
    const std::int32_t used = std::clamp<std::int32_t>(player.objectCount, 0, objectBufferSize);
    return row >= 0 && row < used;
}

// The count falls by one and the need by relief, never below 0.
void consumeOne(std::int32_t& count, std::int32_t& need, std::int32_t relief) {
    if (count <= 0) {
        return;
    }
    // The subtraction is done in 64 bits so a very low need minus relief cannot overflow; hunger
    // 10 with relief 16 gives 0.
    need = static_cast<std::int32_t>(std::max<std::int64_t>(0, std::int64_t{need} - relief));
    --count;
}

std::int32_t* armourSlotOfPart(std::int32_t part) {
    switch (part) {
    case ArmourPart::head:
        return &player.headArmour;
    case ArmourPart::body:
        return &player.bodyArmour;
    case ArmourPart::arms:
        return &player.armArmour;
    case ArmourPart::legs:
        return &player.legArmour;
    default:
        return nullptr;
    }
}

} // namespace

void eatFoodPacket() {
    consumeOne(player.foodPackets, player.hunger, foodRelief);
}

void drinkWaterFlask() {
    consumeOne(player.waterFlasks, player.thirst, waterRelief);
}

void wearArmour(std::int32_t row) {
    if (!isRowInUse(row) || objectBuffer[row].type != ObjectType::armour) {
        return;
    }
    const std::int32_t kind = objectBuffer[row].tableIndex;
    if (kind < 0 || kind >= armourKindCount) {
        return;
    }
    // A body part other than head, body, arms or legs gives null, and no slot changes.
    if (std::int32_t* slot = armourSlotOfPart(armourTable[kind].bodyPart)) {
        *slot = row;
    }
}

bool isEquipped(std::int32_t row) {
    if (!isRowInUse(row)) {
        return false;
    }
    const auto slots = equipSlots();
    // The row counts as equipped if any of the ten slots names it, hands and clothing included.
    return std::any_of(slots.begin(), slots.end(),
                       [row](const std::int32_t* slot) { return *slot == row; });
}

std::int32_t slotRow(std::int32_t slotValue) {
    return isRowInUse(slotValue) ? slotValue : noObjectRow;
}

void takeInHand(std::int32_t row, std::int32_t hand) {
    if (!isRowInUse(row) || (hand != HandChoice::primary && hand != HandChoice::secondary)) {
        return;
    }
    std::int32_t& chosen =
        hand == HandChoice::primary ? player.primaryWeapon : player.secondaryWeapon;
    std::int32_t& other =
        hand == HandChoice::primary ? player.secondaryWeapon : player.primaryWeapon;
    chosen = row;
    // This keeps one row out of both hands: with primary 7 and secondary 3, taking row 7 into the
    // secondary hand sets secondary to 7 and primary to noObjectRow.
    if (other == row) {
        other = noObjectRow;
    }
    // The row may have been on the floor, as a newly lit torch is, so it is marked carried here.
    objectBuffer[row].location = ObjectLocation::carried;
}

std::int32_t firstEmptyClothingSlot() {
    for (std::int32_t slot = 0; slot < 4; ++slot) {
        // slotRow maps an out-of-range value to noObjectRow, so a slot holding garbage is treated
        // as free.
        if (slotRow(player.clothing[slot]) == noObjectRow) {
            return slot;
        }
    }
    return -1;
}

void wearInClothingSlot(std::int32_t slot, std::int32_t row) {
    if (slot < 0 || slot >= 4 || !isRowInUse(row)) {
        return;
    }
    player.clothing[slot] = row;
    objectBuffer[row].location = ObjectLocation::carried;
}

TorchLighting lightTorchInHand(std::int32_t hand) {
    if (player.torches <= 0) {
        return TorchLighting::noTorches;
    }
    // Ask first: the torch is only used up once its lit row exists.
    if (!canAddObject()) {
        return TorchLighting::noRoom;
    }
    // The new row starts on the floor; takeInHand marks it carried.
    const std::int32_t row = addWeaponOnFloor(litTorchWeapon);
    if (row == noObjectRow) {
        return TorchLighting::noRoom;
    }
    takeInHand(row, hand);
    // The torch is spent only after the lit row exists and is in hand.
    --player.torches;
    return TorchLighting::lit;
}

const char* hourOrdinalEnding(std::int32_t hour) {
    // Only 1, 21, 2, 22, 3 and 23 get special endings, so 11, 12 and 13 take "th"; 22 gives
    // "22nd".
    switch (hour) {
    case 1:
    case 21:
        return "st";
    case 2:
    case 22:
        return "nd";
    case 3:
    case 23:
        return "rd";
    default:
        return "th";
    }
}

// Hour 3 and minute 5 give "It is 5 minutes@past the 3rd hour.@@@@(Press SPACE to continue)".
std::string timepieceText(std::int32_t hour, std::int32_t minute) {
    return "It is " + std::to_string(minute) + " minutes@past the " + std::to_string(hour) +
           hourOrdinalEnding(hour) + " hour.@@@@(Press SPACE to continue)";
}
