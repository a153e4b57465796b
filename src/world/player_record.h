// The one record of the character and the game around it. Fields keep the
// order, widths and meanings the save file relies on.
#pragma once

#include <cstdint>
#include <string>

#include "world/game_types.h"

struct OpenedDoorRecord {
    std::int32_t x;
    std::int32_t y;
    std::int32_t mapNumber;
    std::int32_t side;
};

struct PlayerRecord {
    // Equipment and information page
    std::int32_t teleportMark;
    std::int32_t objectCount;
    std::int32_t infoPage;
    std::int32_t primaryWeapon;
    std::int32_t secondaryWeapon;
    std::int32_t headArmour;
    std::int32_t bodyArmour;
    std::int32_t legArmour;
    std::int32_t armArmour;

    // Clock
    std::int32_t daylightPhase;
    std::int32_t minute;
    std::int32_t hour;
    std::int32_t day;
    std::int32_t month;
    std::int32_t year;

    // Position and the current cell
    std::int32_t scenario;
    std::int32_t mapNumber;
    std::int32_t mapWidth;
    std::int32_t mapHeight;
    std::int32_t x;
    std::int32_t previousX;
    std::int32_t y;
    std::int32_t previousY;
    std::int32_t facing;
    std::int32_t frontWall;
    std::int32_t backWall;
    std::int32_t leftWall;
    std::int32_t rightWall;
    std::int32_t frontWallHeight;
    std::int32_t leftWallHeight;
    std::int32_t rightWallHeight;
    std::int32_t cellFloor;
    std::int32_t cellCeiling;
    std::int32_t placeId;
    std::int32_t locationCode;

    // Statistics and progress
    std::int32_t stamina;
    std::int32_t charisma;
    std::int32_t strength;
    std::int32_t intelligence;
    std::int32_t wisdom;
    std::int32_t skill;
    std::int32_t maxHitPoints;
    std::int32_t hitPoints;
    std::int32_t experience;
    std::int32_t level;
    std::int32_t charmSuccesses;
    std::int32_t trickSuccesses;
    std::int32_t hitSuccesses;
    std::int32_t speed;
    std::int32_t stealth;

    // Display flags
    bool debugPanelShown;
    bool reservedFlag1;
    bool fKeyToggle;
    bool miniMapShown;

    // Coins and goods carried
    std::int32_t silverCoins;
    std::int32_t goldCoins;
    std::int32_t copperCoins;
    std::int32_t foodPackets;
    std::int32_t torches;
    std::int32_t waterFlasks;
    std::int32_t timepieces;
    std::int32_t crystals;
    std::int32_t jewels;
    std::int32_t gems;
    std::int32_t compasses;
    std::int32_t keys;

    // Message line, life and name
    std::string messageLine;
    bool alive;
    bool reservedFlag2;
    bool reservedFlag3;
    std::int32_t sex;
    std::string name;

    // Zone, screen and fixed encounters
    std::int32_t zone;
    std::int32_t textureSet;
    std::int32_t reservedValue;
    std::int32_t screenMode;
    std::int32_t viewLocationCode;
    std::int32_t plainFont;
    bool fixedEncounter;
    std::int32_t fixedEncounterSquare;

    // Needs
    std::int32_t thirst;
    std::int32_t hunger;
    std::int32_t foodTally;
    std::int32_t intoxication;

    // Guilds, alignment and spells
    std::int32_t guildMembership[14];
    std::int32_t guildRingCharges;
    std::int32_t alignment;
    std::int32_t guildLocker[12];
    std::int32_t knownSpellCount;
    std::int32_t activeSpellIndex;

    // Standings with establishments
    std::int32_t clothingShopStanding[15];
    std::int32_t tavernStanding[14];
    std::int32_t hovelStanding;
    std::int32_t storeGoodwill;
    std::int32_t smithStanding[4];

    // Scratch fields of the automap screen and the current encounter
    bool automapBusy;
    std::int32_t encounterKind;
    std::int32_t encounterFirstFrame;

    // Bank accounts and clothes
    std::int32_t accountOpen[9];
    std::int32_t accountBalance[9];
    std::int32_t clothing[4];
    bool musicSetB;

    // Door memory
    OpenedDoorRecord openedDoors[20];
    std::int32_t openedDoorCount;
    bool lastMoveForward;

    // Oracle and healers
    bool oracleRefused;
    std::int32_t oracleRefusalDay;
    std::int32_t oracleRefusalMonth;
    std::int32_t oracleRefusalYear;
    std::int32_t oracleWisdomCount;
    std::int32_t healerVisitDay[2];
    std::int32_t healerVisitHour[2];
    std::int32_t healerVisitMinute[2];

    // Afflictions and active magic
    std::int32_t treasureFinding;
    std::int32_t invisible;
    std::int32_t diseases[4];
    std::int32_t poisons[4];
    std::int32_t deluded;
    std::int32_t invulnerabilities[9];
    std::int32_t noticeability;
    std::int32_t protectionPlus1;
    std::int32_t protectionPlus2;

    // Quest flags of the goblin and troll kings
    bool goblinKingMet;
    bool goblinKingDefied;
    bool goblinKingSlain;
    bool goblinFightPending;
    bool goblinRingHalfGiven;
    bool trollKingMet;
    bool trollKingDefied;
    bool trollKingSlain;
    bool trollFightPending;
    bool trollRingHalfGiven;
    // What a slain king left that found no room: its quest item row + 1,
    // kept at his lair for a later visit; 0 when nothing waits.
    std::int32_t goblinLairKeeps;
    std::int32_t trollLairKeeps;

    // Position inside the cell and once-only flags
    float cellOffset;
    bool guildFirstVisit[12];
    bool fixedEncounterDone[32];
    bool floorObjectTaken[10];
    bool cryptStoryTold;
};

// A field of the record, for the tables that name one.
template <typename T> using PlayerField = T PlayerRecord::*;

extern PlayerRecord player;

// In flight off a once-only square: back to the cell the player came from;
// where that is no open neighbour (a jump, stairs, a start or a load set the
// player down here) or it opens something, onto another open neighbour, the
// one behind first, one that opens nothing before one that does. Never
// across a wall, off the map or onto the cell left: with no side open the
// player stays.
void stepBackOffThisCell();
// Out of a place: back on the cell the place was entered from whenever that
// is an open neighbour, whatever it opens; otherwise as the flight chooses.
void stepBackFromLocation();
// A change of position that is no step (a jump, stairs, a start, being
// carried): the cell arrived on stands for the one come from, so the step
// back never takes a cell of another map or of the place jumped from.
void keepWayBackHere();
