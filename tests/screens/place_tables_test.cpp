// The table of places as keys: no two rows claim one cell, so the rows'
// order never decides what a code opens, and the ranges that other checks
// act on are the ones those checks name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "encounters/encounter_tables.h"
#include "game/game_loop.h"
#include "game/place_tables.h"
#include "world/player_record.h"
#include "world/stairs_and_pads.h"

namespace {

std::string described(const PlaceRow& row) {
    return std::to_string(row.code) +
           (row.lastCode != row.code ? "-" + std::to_string(row.lastCode) : "") + " " +
           row.handler.name;
}

bool codesMeet(const PlaceRow& a, const PlaceRow& b) {
    return a.code <= b.lastCode && b.code <= a.lastCode;
}

bool scenariosMeet(const PlaceRow& a, const PlaceRow& b) {
    for (std::int32_t scenario : {Scenario::city, Scenario::dungeon, Scenario::arena}) {
        if (placeOpensIn(a.opens, scenario) && placeOpensIn(b.opens, scenario)) {
            return true;
        }
    }
    return false;
}

bool cellsMeet(const PlaceRow& a, const PlaceRow& b) {
    return a.map < 0 || b.map < 0 || (a.map == b.map && a.x == b.x && a.y == b.y);
}

// Two rows that the dispatcher could both open on one cell would run one
// after the other, in the table's order; two other checks' rows over one
// code would say two things about it.
TEST(PlaceTable, NoTwoRowsClaimOneCodeOnOneCellInOneScenario) {
    const std::vector<PlaceRow> rows(placeRows().begin(), placeRows().end());
    ASSERT_FALSE(rows.empty());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_LE(rows[i].code, rows[i].lastCode) << described(rows[i]);
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            const PlaceRow& a = rows[i];
            const PlaceRow& b = rows[j];
            if (a.kind != b.kind || !codesMeet(a, b)) {
                continue;
            }
            const bool clash =
                a.kind == PlaceKind::otherCheck || (scenariosMeet(a, b) && cellsMeet(a, b));
            EXPECT_FALSE(clash) << "rows " << i << " and " << j
                                << " both claim a code: " << described(a) << ", " << described(b);
        }
    }
}

const PlaceRow* otherCheckRow(const char* check) {
    for (const PlaceRow& row : placeRows()) {
        if (row.kind == PlaceKind::otherCheck &&
            std::strncmp(row.handler.name, check, std::strlen(check)) == 0 &&
            row.handler.name[std::strlen(check)] == ':') {
            return &row;
        }
    }
    return nullptr;
}

// Each range a check acts on, from the check's own constants: a range moved
// on one side alone would leave the maps' codes and the game's apart.
TEST(PlaceTable, TheOtherChecksRowsHoldTheCodesTheChecksActOn) {
    struct Range {
        const char* check;
        std::int32_t first, last;
    };
    const Range ranges[] = {
        {"applyTeleportPad", firstTeleportPadCode, lastTeleportPadCode},
        {"drawProvisionsPage", firstDungeonMessageCode, firstTeleportPadCode - 1},
        {"updateHammer", smithyHammerCode, smithyHammerCode},
    };
    for (const Range& range : ranges) {
        SCOPED_TRACE(range.check);
        const PlaceRow* row = otherCheckRow(range.check);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->code, range.first);
        EXPECT_EQ(row->lastCode, range.last);
    }
    // checkFixedEncounters has two rows: the once-only squares, the lairs.
    std::vector<std::pair<std::int32_t, std::int32_t>> fixed;
    for (const PlaceRow& row : placeRows()) {
        if (row.kind == PlaceKind::otherCheck &&
            std::string(row.handler.name).rfind("checkFixedEncounters:", 0) == 0) {
            fixed.emplace_back(row.code, row.lastCode);
        }
    }
    const std::vector<std::pair<std::int32_t, std::int32_t>> named = {
        {firstFixedEncounterCode, lastFixedEncounterCode},
        {std::min(trollLairCode, goblinLairCode), std::max(trollLairCode, goblinLairCode)}};
    EXPECT_EQ(fixed, named);
}

} // namespace
