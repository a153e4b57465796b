/*
 * Puts every seam a test may set back to how the game runs, each through the setter kept beside
 * the code it changes.
 */
#include "game/test_hooks.h"

#include "encounters/encounters.h"
#include "game/game_loop.h"
#include "game/location_dispatcher.h"
#include "guilds/floor_objects.h"
#include "shell/song_lyrics.h"
#include "shell/window.h"
#include "world/character_creation.h"
#include "world/movement.h"

void resetTestHooks() {
    setFrameLimitEnabled(true);
    setFramePresentedHook(nullptr);
    // Zero stands for no fixed frame time, so frames go by the measured time.
    setFixedFrameTimeForTests(GameDuration::zero());
    setPauseHookForTests(nullptr);
    setPlaceHandlerHookForTests(nullptr);
    setLyricTiming(nullptr, nullptr);
    setCreationWaitsShortened(false);
    setEncounterRunnerForTests(nullptr);
    resetFloorFindsForTests();
}
