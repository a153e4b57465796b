// The closed door: "Sorry, we are closed..." with the opening hours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/frame_starter.h"

// "morning" below 12, "afternoon" to 17, "evening" after.
const char* hourWord(std::int32_t hour);
// "Sorry, we are closed..." with the opening hours in words and
// "( Press a key )", until any key but the ignored ones.
void showClosedDoor(FrameStarter beginFrame, std::int32_t openingHour, std::int32_t closingHour,
                    const std::vector<std::string>& ignoredKeys = {});
