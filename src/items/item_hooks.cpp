#include "items/item_hooks.h"

#include <algorithm>
#include <iterator>

#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "items/spell_casting.h"
#include "items/weapon_tables.h"
#include "world/player_record.h"

void resetItemsForNewCharacter() {
    player.objectCount = 0;
    player.primaryWeapon = noObjectRow;
    player.secondaryWeapon = noObjectRow;
    player.headArmour = noObjectRow;
    player.bodyArmour = noObjectRow;
    player.legArmour = noObjectRow;
    player.armArmour = noObjectRow;
    std::fill(std::begin(player.clothing), std::end(player.clothing), noObjectRow);
    // The count is 0, so the robe lands in row 0 and is worn.
    player.clothing[0] = addClothingCarried(cheapRobeKind);
}

void resetItemsForTests() {
    std::fill(std::begin(objectBuffer), std::end(objectBuffer), ObjectRecord{});
    std::fill(std::begin(objectBufferScratch), std::end(objectBufferScratch), ObjectRecord{});
    std::fill(std::begin(activeSpells), std::end(activeSpells), ActiveSpellRecord{});
    clearWeaponTable();
    // Joining a guild names the ring after it for the rest of the run.
    questItemTable[QuestItem::guildRing].name = "Guild Ring";
}
