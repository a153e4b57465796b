// The cast menu and the screens of a cast.
#include "items/spell_casting_screens.h"

#include <string>
#include <vector>

#include "guilds/guild_tables.h"
#include "items/get_and_drop_screens.h"
#include "items/item_screens.h"
#include "items/position_report_screens.h"
#include "items/spell_casting.h"
#include "shell/audio.h"
#include "shell/place_kit.h"
#include "shell/place_kit_loop.h"
#include "shell/random.h"
#include "shell/text_console.h"
#include "world/player_record.h"

namespace {

// Digits pick a line of the page, B or up turns back a page, F or down turns forward, and ESC
// leaves.
const std::vector<std::string> castMenuKeys{"1", "2", "3", "4", "ESC", "B", "up", "F", "down"};

} // namespace

void runCastMenu() {
    // Rows with a spell index outside the table are left out, so the pages
    // count only what is listed.
    const std::vector<std::int32_t> listed = castableRows();
    const std::int32_t pages = castMenuPageCount(static_cast<std::int32_t>(listed.size()));
    // With nothing listed, pages is 0 and page stays 1 on an empty page, so only ESC leaves.
    std::int32_t page = 1;
    for (;;) {
        const std::vector<std::int32_t> rows = castMenuPageRows(listed, page);
        const auto draw = [&rows] {
            drawCentredLinesFrom(1, "CAST");
            drawItemLineNumbers();
            for (std::size_t line = 0; line < rows.size(); ++line) {
                // One line per listed spell, from row 3 at column 9.
                drawText(9, 3 + static_cast<std::int32_t>(line), castMenuLine(rows[line]));
            }
            drawItemPagingFooter();
        };
        const std::string key =
            holdScreen(beginItemDialogFrame, draw, nullptr, {castMenuKeys, false});
        if (key.size() == 1 && key[0] >= '1' && key[0] <= '4') {
            const std::size_t line = static_cast<std::size_t>(key[0] - '1');
            if (line < rows.size()) {
                // Casting closes the menu whatever the cast's outcome.
                castSpell(rows[line]);
                return;
            }
        } else if (key == "ESC") {
            return;
        } else if (key == "B" || key == "up") {
            if (page > 1) {
                --page;
            }
        } else if ((key == "F" || key == "down") && page + 1 <= pages) {
            ++page;
        }
    }
}

void castSpell(std::int32_t knownRow) {
    if (!isCastableRow(knownRow)) {
        return;
    }
    const KnownSpellRecord known = knownSpells[knownRow];
    const CastRolls rolls = rollCast();
    // A failure shows the damage before taking it and spends no ring charges.
    if (!spellWorks(rolls.roll, known.skillPercent)) {
        showSpellBackfireMessage(rolls.cost);
        applyBackfire(rolls.cost);
        return;
    }
    showSpellCastMessage(spellTable[known.spellIndex].name);
    spendRingCharges(rolls.cost);
    // Location shows the report screen in place of applySpellEffect.
    if (known.spellIndex == SpellIndex::location) {
        showPositionReport();
        return;
    }
    // The healing draw happens only for Healing, so other spells make one fewer random draw.
    const std::int32_t healingRoll =
        known.spellIndex == SpellIndex::healing ? randomBetween(1, 10) : 0;
    applySpellEffect(known.spellIndex, healingRoll);
}

void showSpellCastMessage(const std::string& name) {
    // The sound plays before the message is held on screen.
    playSpellSound();
    showUntilAnyKey(beginItemDialogFrame, 3, spellCastMessage(name), "");
}

void showSpellBackfireMessage(std::int32_t damage) {
    showUntilAnyKey(beginItemDialogFrame, 3, spellBackfireMessage(damage), "");
}
