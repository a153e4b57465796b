// Shared set-up for the save screen tests: the test window, and a scratch
// folder holding data/saves whose slot list, loaded, names a character in
// every slot (support/rules/scratch_saves.h).
#pragma once

#include "support/rules/scratch_saves.h"

class SaveScreenTest : public ScratchSavesTest {
  protected:
    void SetUp() override;
};
