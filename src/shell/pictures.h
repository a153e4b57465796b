// The pictures of the game screens that are neither text nor maze: the
// encounter sheet, the compass faces, the status-header banners, and the big
// digits and gates of character creation. The location picture is in
// location_pictures.h.
#pragma once

#include <cstdint>
#include <string>

#include "platform/picture.h"

// Monster frames of 64 x 128 pixels, 8 to a row.
extern Picture encounterSheetTexture;
extern Sprite encounterSprite;

namespace CompassFace {
enum : std::int32_t { north = 0, south = 1, west = 2, east = 3 };
}
extern Picture compassTextures[4];
extern Sprite compassSprite;

extern Picture cityBannerTexture;
extern Sprite cityBannerSprite;
extern Picture statusLineBannerTexture;
extern Sprite statusLineBannerSprite;

extern Picture dungeonDigitTextures[10];
extern Picture cityDigitTextures[10];
extern Sprite bigDigitSprite;
extern Picture dungeonGateTexture;
extern Sprite dungeonGateSprite;
extern Picture cityGateTexture;
extern Sprite cityGateSprite;

// Binds a picture to a sprite without touching the sprite's rectangle, so
// that pictures of one sprite show whole only when they share one size. A
// sprite that has only shown an empty (missing) picture takes the size of
// the next one, so one missing file does not blank it for the whole run.
void bindPicture(Sprite& sprite, const Picture& texture);

// Everything a game shows besides the map tiles and the maze's own pictures,
// at every game start: the song font, the digits and gates, then the compass
// faces, banners and encounter sheet.
void loadGameImages();
// The compass faces, the two banners and the encounter sheet (the last steps
// of loadGameImages).
void loadCompassBannersAndSheet();
// The twenty big digits and the two gate pictures.
void loadDigitAndGateImages();

// The drawers draw into the open frame.
void drawBigDigit(const std::string& digit, std::int32_t offsetX, std::int32_t offsetY);
void drawDungeonGatePicture();
void drawCityGatePicture();
// The face for the player's facing, only while a compass is carried.
void drawCompass();
// Points the encounter sprite at one 64 x 128 frame of the sheet.
void setEncounterSheetFrame(std::int32_t frame);
