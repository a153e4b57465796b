#include "lodging/inn_tables.h"

const RoomKindRecord roomKindTable[10] = {
    {"the common area floor", 10, 30},
    {"a bed with no bath", 20, 45},
    {"a bed with common bath", 30, 60},
    {"a room with common bath", 40, 85},
    {"a room with bath", 50, 100},
    {"a Premium Room", 100, 140},
    {"a Deluxe Room", 200, 170},
    {"a Small Suite", 400, 200},
    {"a Suite", 800, 240},
    {"our BEST Suite", 1600, 255},
};

const InnRecord innTable[7] = {
    {"Green Boar Inn", 1.0f, 64, 9, 44},       {"Lazy Griffin Inn", 2.0f, 154, 33, 11},
    {"Sleeping Dragon Inn", 0.5f, 64, 60, 57}, {"Traveller's Inn", 6.0f, 179, 32, 39},
    {"Midnight Inn", 3.0f, 56, 32, 40},        {"Warrior's Retreat", 0.75f, 77, 28, 9},
    {"Royal Resort Inn", 8.0f, 102, 31, 60},
};
