// The subsystem hook table at a game start: the whole start behind the
// loading screen, so it needs a window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <vector>

#include "game/game_start.h"
#include "lodging/lodging_jobs.h"
#include "platform/platform_errors.h"
#include "support/test_window.h"
#include "trade/jobs.h"
#include "world/player_record.h"
#include "world/player_reset.h"

namespace {

std::vector<std::int32_t> jobOfferValues() {
    std::vector<std::int32_t> values;
    auto add = [&values](const auto& offers) {
        for (const JobOfferRecord& offer : offers) {
            values.insert(values.end(), {offer.jobIndex, offer.hours, offer.payPerHour});
        }
    };
    add(innJobOffers);
    add(tavernJobOffers);
    add(bankJobOffers);
    return values;
}

// The whole start behind the loading screen rolls the job offers, and
// nothing else draws from the sequence (the encounters' tables only read
// their files).
TEST(SubsystemHooks, GameStartLoadsTheEncountersAndRollsTheJobOffers) {
    useTestWindow();
    resetPlayer();
    player.scenario = Scenario::city;
    std::ostringstream errors;
    // Files missing from the data tree only cost their error lines.
    std::streambuf* savedPlatform = platformErrors().rdbuf(errors.rdbuf());
    std::streambuf* savedErr = std::cerr.rdbuf(errors.rdbuf());
    std::srand(21);
    loadGameAssets();
    std::cerr.rdbuf(savedErr);
    platformErrors().rdbuf(savedPlatform);
    const std::vector<std::int32_t> offersAtStart = jobOfferValues();

    std::srand(21);
    rollInnJobOffers();
    rollTavernJobOffers();
    rollBankJobOffers();
    EXPECT_EQ(offersAtStart, jobOfferValues());
    // The offers were rolled: an empty opening reads 255, a job has hours.
    for (const JobOfferRecord& offer : innJobOffers) {
        EXPECT_TRUE(offer.jobIndex == noJobOpening || offer.hours > 0);
    }
}

} // namespace
