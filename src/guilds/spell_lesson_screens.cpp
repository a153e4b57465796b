// The guild's spells: the list to learn from, and practice hour by hour.
#include "guilds/spell_lesson_screens.h"

#include <algorithm>
#include <string>
#include <vector>

#include "guilds/guild_rules.h"
#include "guilds/guild_tables.h"
#include "items/item_screens.h"
#include "shell/coins.h"
#include "shell/number_format.h"
#include "shell/place_kit.h"
#include "shell/prompts.h"
#include "shell/song_frame.h"
#include "shell/text_console.h"
#include "world/player_record.h"
#include "world/work_hours_screens.h"

namespace {

// Four lines per page, matching the number keys 1 to 4 of the practice screen.
constexpr std::int32_t spellsPerPage = 4;

// The list of the visit: its spells and its scroll, kept while it lasts.
std::vector<PriceRow> offered;
// Shared by startGuildSpellList and runGuildSpellList, so the list must be started before it is
// run.
std::int32_t offeredSpells = 0;
std::int32_t scroll = 0;

// The last digit of a price stands in column 32, whatever its width.
std::int32_t endAtColumn32(std::int32_t price) {
    // The text starts at 33 minus its formatted width, so a width of 5 starts at column 28 and
    // ends at 32.
    return 33 - static_cast<std::int32_t>(formatWithComma(price).size());
}

const PriceList spellList = {
    beginSongFrame,   "Which spell would you like to learn? ", "", "( ) ", "silvers", endAtColumn32,
    showCoinsInSilver};

// Waits for any key on the song frame, with the text from row 2.
void showUntilKey(const std::string& text) {
    showUntilAnyKey(beginSongFrame, 2, text, "");
}

// False when the member leaves for the menu.
bool learn(std::int32_t slot) {
    // A slot outside the offered spells keeps the list open.
    if (slot < 0 || slot >= offeredSpells) {
        return true;
    }
    const GuildSpellOfferRecord& offer = guildSpellList[slot];
    // Funds are checked before knowledge, so a member who cannot pay hears of the funds even for a
    // known spell.
    if (!canAfford(0, offer.price, 0)) {
        showUntilKey("You have not the funds!");
        return false;
    }
    if (knowsSpell(player, offer.spellIndex)) {
        showUntilKey("You have already learnt that spell!");
        return true;
    }
    // Refused before any money moves: a spell the save cannot keep would be
    // paid for and lost.
    if (!spellBookHasRoom(player)) {
        showUntilKey("Your spell book has no room@for another spell.");
        return false;
    }
    // The coins are taken only after the spell is added, so a failed add charges nothing and keeps
    // the list open.
    if (addKnownSpell(player, offer.spellIndex)) {
        payCoins(0, offer.price, 0);
        showUntilKey("It is done!");
    }
    return true;
}

// Shared by drawPracticePage and practiseGuildSpell; reset each time practice begins.
std::int32_t page = 0;

void drawPracticePage() {
    drawCentredLinesFrom(1, "Would you like to practice your spell of");
    drawItemLineNumbers();
    drawItemPagingFooter();
    const std::int32_t rows = knownSpellRowsInUse(player);
    for (std::int32_t line = 0; line < spellsPerPage; ++line) {
        const std::int32_t row = page * spellsPerPage + line;
        if (row >= rows) {
            break;
        }
        const std::int32_t spell = knownSpells[row].spellIndex;
        // A spell index outside the table shows a blank name instead of reading past spellTable.
        const std::string name = spell >= 0 && spell < spellCount ? spellTable[spell].name : "";
        drawText(9, 3 + line, name + " " + std::to_string(knownSpells[row].skillPercent) + "%");
    }
}

} // namespace

void startGuildSpellList(std::int32_t guild) {
    offeredSpells = buildGuildSpellList(guild);
    // The list scrolls no further than its maximum, so rows past it are
    // never handed to the list.
    const std::int32_t reachable =
        std::min(offeredSpells, std::max(0, spellListMaximum(guild, offeredSpells)) + 6);
    offered.clear();
    for (std::int32_t slot = 0; slot < reachable; ++slot) {
        offered.push_back({guildSpellList[slot].name, guildSpellList[slot].price});
    }
    // Each new list starts scrolled to the top.
    scroll = 0;
}

void runGuildSpellList() {
    for (;;) {
        // The pick is a row of offered, which was filled in the same order as guildSpellList, so
        // it is also a slot there.
        const std::int32_t pick = runPriceList(spellList, offered, scroll);
        if (pick < 0 || !learn(pick)) {
            return;
        }
    }
}

void runPracticeOffer() {
    const bool yes = askYesNo(beginSongFrame, [] {
        drawCentredLinesFrom(2, "Spell casting practice takes four@hours and costs 100 silvers.");
        drawCentredLinesFrom(5, "Is this alright? (Y or N)");
        showCoinsInSilver();
    });
    if (!yes) {
        return;
    }
    // Funds are checked once, before the spell is picked. practiseGuildSpell does not check them
    // again.
    if (!canAfford(0, practicePrice, 0)) {
        showUntilKey("You have not the funds!");
        return;
    }
    practiseGuildSpell();
}

void practiseGuildSpell() {
    page = 0;
    for (;;) {
        const std::string key = waitForAnswer(beginSongFrame, drawPracticePage,
                                              {"1", "2", "3", "4", "ESC", "B", "up", "F", "down"});
        // Rows are counted fresh after each key, so the paging follows the current spell book.
        const std::int32_t rows = knownSpellRowsInUse(player);
        if (key == "ESC") {
            return;
        }
        if (key == "B" || key == "up") {
            // Paging back stops at the first page.
            page = page > 0 ? page - 1 : 0;
            continue;
        }
        if (key == "F" || key == "down") {
            // Pages forward only when the next page would hold a row. With 5 rows, page 0 moves to
            // 1, and page 1 stays.
            if (spellsPerPage * (page + 1) < rows) {
                ++page;
            }
            continue;
        }
        // Every other key has been handled above, so key[0] is a digit from 1 to 4 giving a line
        // from 0 to 3.
        const std::int32_t row = page * spellsPerPage + (key[0] - '1');
        if (row >= rows) {
            continue;
        }
        const std::int32_t spell = knownSpells[row].spellIndex;
        const std::string name = spell >= 0 && spell < spellCount ? spellTable[spell].name : "";
        // The hours pass first, then the coins are paid and the skill is raised. One practice is
        // taken per offer.
        workHours(beginSongFrame, 2, "Practicing the spell of@@" + name, practiceHours);
        payCoins(0, practicePrice, 0);
        practiseKnownSpell(player, row);
        return;
    }
}
