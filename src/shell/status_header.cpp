/*
 * Draws the header at the top of each game screen. The banners go first; then, inside one text
 * run, comes either the character summary or the debug panel, chosen by player.debugPanelShown.
 * The global player record supplies most of what is shown. The hub supplies the rest through
 * statusHeaderSources: the objects note, carried weight, floor and ceiling textures, whether an
 * encounter runs, and the place text. The screen mode decides placement: location screens use
 * their own positions, and row 5 is left to a running encounter.
 */
#include "shell/status_header.h"
#include "shell/status_header_sources.h"

#include <cstdint>
#include <sstream>
#include <string>

#include "shell/pictures.h"
#include "shell/settings.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "world/player_record.h"

namespace {

// Row 5 is the encounter header's while an encounter runs: the message line
// and the panel's offset stay off it.
bool encounterHoldsRowFive() {
    return player.screenMode == ScreenMode::encounter || statusHeaderSources.encounterRunning();
}

void drawBanners() {
    const std::int32_t mode = player.screenMode;
    // Only the full new-art view gets the framed panel, and only off the location and death
    // screens; it comes before the banner sprite so the banner covers it.
    if (displayMode == DisplayMode::newArtFullView && mode != ScreenMode::location &&
        mode != ScreenMode::death) {
        // No fill colour of its own: the banner drawn next covers the white.
        drawPanel(static_cast<float>(bannerLeft), static_cast<float>(upperTextTop - 1), 640.0f,
                  110.0f, Colour(255, 255, 255), yellowColour, 1.0f);
    }
    if (mode == ScreenMode::location) {
        // Location screens centre the 640-pixel banner: in a window 800 wide it starts at x = 80.
        cityBannerSprite.setPosition(static_cast<float>((windowWidth - 640) / 2),
                                     static_cast<float>(locationUpperTextTop - 1));
    } else {
        cityBannerSprite.setPosition(static_cast<float>(bannerLeft),
                                     static_cast<float>(upperTextTop - 1));
    }
    drawSprite(cityBannerSprite);

    // Off the maze the status line stays where the last maze frame put it.
    if (mode == ScreenMode::maze || mode == ScreenMode::encounter) {
        statusLineBannerSprite.setPosition(static_cast<float>(bannerLeft),
                                           static_cast<float>(upperTextTop + 89));
        drawSprite(statusLineBannerSprite);
    }
    drawSprite(statusLineBannerSprite);
}

void drawHitPoints() {
    const std::int32_t hp = player.hitPoints;
    const std::int32_t max = player.maxHitPoints;
    // "Hit Points: !!!!!" starts one column left of the other cases so the marks land at column
    // 36, where the number goes otherwise; a full count is marked by "=" in place of ":".
    if (hp < 0) {
        drawUpperText(24, 3, "Hit Points: !!!!!");
    } else if (hp == max) {
        drawUpperText(25, 3, "Hit Points=");
        drawUpperNumber(36, 3, hp);
    } else if (hp < max) {
        drawUpperText(25, 3, "Hit Points:");
        drawUpperNumber(36, 3, hp);
    }
}

void drawHeaderLines() {
    setTextColour(162, 114, 64, 255);
    drawUpperText(2, 0, player.name);
    drawUpperText(32, 0, "Level:");
    drawUpperNumber(38, 0, player.level);

    setTextColour(147, 69, 130, 255);
    drawUpperText(2, 1, "Stats:  STA  CHR  STR  INT  WIS  SKL");
    setTextColour(138, 68, 158, 255);
    // Each value starts under the middle letter of its label in row 1: STA spans columns 10 to 12
    // and stamina starts at 11, then every five columns.
    drawUpperNumber(11, 2, player.stamina);
    drawUpperNumber(16, 2, player.charisma);
    drawUpperNumber(21, 2, player.strength);
    drawUpperNumber(26, 2, player.intelligence);
    drawUpperNumber(31, 2, player.wisdom);
    drawUpperNumber(36, 2, player.skill);

    setTextColour(62, 106, 162, 255);
    drawUpperText(2, 3, "Experience:");
    drawUpperNumber(14, 3, player.experience);
    drawHitPoints();

    // The note of objects on the square shows in this same frame.
    statusHeaderSources.noteObjectsHere();

    setTextColour(102, 149, 40, 255);
    // A message of one space counts as none; a dead character shows no message, and row 5 stays
    // free while an encounter holds it.
    if (player.messageLine != " " && !encounterHoldsRowFive() && player.alive) {
        drawUpperText(2, 5, player.messageLine);
    }
    // A dead character gets a fixed line at column 12 in place of the place description.
    if (player.alive) {
        drawUpperText(2, 4, "You are " + statusHeaderSources.placeDescription(player.placeId));
    } else {
        drawUpperText(12, 4, "$ Where are you? $");
    }
    setNormalTextColour();
}

// The stream's default float format gives at most six significant digits with no forced decimals:
// 0.5 prints as "0.5" and 2.0 as "2".
std::string offsetText(float offset) {
    std::ostringstream out;
    out << offset;
    return out.str();
}

// The panel draws in whatever colour is in effect.
void drawDebugPanel() {
    std::ostringstream row0;
    row0 << "X:" << player.x << "  Y:" << player.y << "  Special:" << player.locationCode
         << "  Zone:" << player.zone << "  Set:" << player.textureSet;
    drawUpperText(2, 0, row0.str());

    std::ostringstream row1;
    row1 << "Front:" << player.frontWall << "  Left:" << player.leftWall
         << "  Right:" << player.rightWall << "  Back:" << player.backWall;
    drawUpperText(2, 1, row1.str());

    if (!encounterHoldsRowFive()) {
        drawUpperText(2, 5, "Offset:" + offsetText(player.cellOffset));
    }

    // Zeroed first, so a source that leaves them untouched shows 0.
    std::int32_t floor = 0;
    std::int32_t ceiling = 0;
    statusHeaderSources.floorAndCeiling(player.textureSet, floor, ceiling);
    std::ostringstream row2;
    row2 << "Floor:" << floor << "  Ceiling:" << ceiling;
    drawUpperText(2, 2, row2.str());

    drawUpperText(2, 3, "Location:" + std::to_string(player.placeId));
    drawUpperText(2, 4, "Encumbrance:" + std::to_string(statusHeaderSources.carriedWeight()));
    // Hour and minute are not padded: 9 hours 5 minutes shows as "T: 9:5".
    drawUpperText(30, 4, "T: " + std::to_string(player.hour) + ":" + std::to_string(player.minute));
}

} // namespace

void drawStatusHeader() {
    // The banner sprites draw before the run opens, so the gathered text, drawn at endTextRun,
    // lies over them.
    drawBanners();
    // Nothing but text follows the banners: one draw for all of it.
    beginTextRun();
    if (player.debugPanelShown) {
        drawDebugPanel();
    } else {
        drawHeaderLines();
    }
    endTextRun();
}
