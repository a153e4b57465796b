// Before every test the rules' globals go back to their start values, so a
// test never depends on the ones that ran before it (the unit tests run
// shuffled). Registered from here so that no test needs a base class.
#include "support/rules/fresh_state.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "world/player_record.h"
#include "world/subsystem_hooks.h"

void resetRuleState() {
    runResetHooksForTests();
    player = PlayerRecord{};
    // The sequence rand gives before any seed.
    std::srand(1);
}

namespace {

class FreshRuleState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { resetRuleState(); }
};

const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRuleState);
    return true;
}();

} // namespace
