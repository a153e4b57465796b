// The item screens: the inventory pages and what they hand a choice to, the
// cast menu, and the screens the maze opens for what lies on the square.
#pragma once

#include <cstdint>
#include <string>

namespace InventoryMode {
enum : std::int32_t { use = 1, drop = 2, offer = 3, deposit = 4, withdrawal = 5 };
}

// What the inventory pages return when nothing was chosen.
constexpr std::int32_t noCommodity = 9999;

// Inventory pages (inventory_screens.cpp). Returns the choice in every mode:
// a commodity code 1000 to 1011, an object row, or noCommodity; in every mode
// but offer the choice is carried out first.
std::int32_t runInventoryPages(std::int32_t mode);
void applyInventoryAction(std::int32_t mode, std::int32_t choice);
void useObject(std::int32_t row);

// Equipment, torches and the timepiece (equipment_screens.cpp).
void equipWeapon(std::int32_t row);
void wearClothing(std::int32_t row);
void chooseClothingSlot(std::int32_t row);
void lightTorch();
void readTimepiece();

// Potions (potion_screens.cpp).
void runPotionMenu(std::int32_t row);
void quaffPotion(std::int32_t row);

// The guild locker's amount dialogs (guild_locker_screens.cpp). The movers
// return the amount that really moved.
std::int32_t askWithdrawAmount(std::int32_t code);
std::int32_t withdrawFromLocker(std::int32_t code);
std::int32_t askDepositAmount(std::int32_t code);
std::int32_t depositToLocker(std::int32_t code);

// Spell casting (spell_casting_screens.cpp).
void runCastMenu();
void castSpell(std::int32_t knownRow);
void showSpellCastMessage(const std::string& name);
void showSpellBackfireMessage(std::int32_t damage);

// What the item pages share: the backdrop of a dialog that may open on a
// location screen (the song frame there, else as beginItemDialogFrame), the
// "(1)" to "(4)" at column 5 on rows 3 to 6, and the paging footer on row 8
// with its keys in blue.
void beginItemSongDialogFrame();
void drawItemLineNumbers();
void drawItemPagingFooter();

// Getting and listing (get_and_drop_screens.cpp, item_screens.cpp).
void showObjectBufferList();
void pickUpObjectsHere();
// Sets the message line when objects lie on the player's square.
void noteObjectsHere();
