// Starting a game and running it until the player quits or dies.
#pragma once

#include <span>

// One part of a start (the program's or a game's): what it is, and its work,
// which says whether the start can go on.
struct StartPart {
    const char* what;
    bool (*run)();
};
// Called at the end of each part of a start, where given: the benchmark
// times the parts with it.
using StartPartHook = void (*)(const StartPart& part);
// Runs the parts in their order, calling afterPart after each; false, at
// once, where a part says the start cannot go on.
bool runStartParts(std::span<const StartPart> parts, StartPartHook afterPart);
// A part's work that cannot fail: a file it cannot read is said and left
// out.
template <void (*work)()> bool alwaysGoesOn() {
    work();
    return true;
}

// Loads everything a game needs behind the loading screen, then runs the
// game loop; returns to the main menu when it ends.
void startGame();
// Everything startGame loads, part by part in its order, behind the loading
// screen.
void loadGameAssets(StartPartHook afterPart = nullptr);
// The door and hammer sounds and the map tiles.
void loadExplorationAssets();
