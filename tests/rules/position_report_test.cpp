/*
 * Checks how many squares north the player reports on each map, and that the position text names
 * that map's corner.
 */
#include <gtest/gtest.h>

#include "game/new_character.h"
#include "items/position_report.h"
#include "world/player_record.h"

namespace {

TEST(PositionReport, NorthCountsFromTheMapsOwnSouthernEdge) {
    resetPlayer();
    const struct {
        std::int32_t map, height, x, y, north;
        const char* name;
    } cases[] =
        {
            {0, 64, 35, 36, 27, "the City"}, {1, 64, 0, 63, 0, "level 1"},
            {2, 32, 0, 31, 0, "level 2"},    {3, 32, 5, 0, 31, "level 3"},
            {3, 32, 5, 40, 0, "level 3"}, // a square past the edge never counts below 0
        };
    // North is the height minus one minus y, floored at 0: in the City 64-1-36 gives 27, and on
    // level 3 a y of 40 gives -9, which reads as 0.
    for (const auto& c : cases) {
        player.mapNumber = c.map;
        player.mapHeight = c.height;
        player.x = c.x;
        player.y = c.y;
        EXPECT_EQ(squaresNorth(), c.north) << c.map << " " << c.y;
        EXPECT_NE(positionReportText().find(std::string("corner of ") + c.name + "."),
                  std::string::npos);
    }
}

} // namespace
