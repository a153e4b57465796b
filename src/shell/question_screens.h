// The screens that wait for a key: answers, Yes/No, any key, and the
// message screens until SPACE or any key. Every screen shows frame after
// frame (start, draw, presentFrame, readKeyName) and a frame without a key
// keeps it. A null frame starter draws nothing: the keys are read from the
// screen already shown, with the pause between polls.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/frame_starter.h"

// Until one of the answers; returns it.
std::string waitForAnswer(FrameStarter beginFrame, ScreenDrawer draw,
                          const std::vector<std::string>& answers, PollPause pause = nullptr);
// Until "Y" (true) or "N" (false).
bool askYesNo(FrameStarter beginFrame, ScreenDrawer draw, PollPause pause = nullptr);
// Until any key but the ignored ones; returns it.
std::string waitForAnyKey(FrameStarter beginFrame, ScreenDrawer draw,
                          const std::vector<std::string>& ignoredKeys = {});

// The footers that the message screens put on row 9.
extern const char* const pressSpaceFooter; // "( Press SPACE to continue )"
extern const char* const pressAKeyFooter;  // "( Press a key )"

// The text ("@" breaks rows) centred from firstRow, and the footer centred on
// row 9 unless empty, until "SPACE".
void showUntilSpace(FrameStarter beginFrame, std::int32_t firstRow, const std::string& text,
                    const std::string& footer = "");
// The same until any key but the ignored ones; returns the key.
std::string showUntilAnyKey(FrameStarter beginFrame, std::int32_t firstRow, const std::string& text,
                            const std::string& footer = pressAKeyFooter,
                            const std::vector<std::string>& ignoredKeys = {});
