// What a hailed monster says.
#include "encounters/hail_sayings.h"

#include <algorithm>

namespace {

// What a hailed monster says, by line 1 to 15; line 2 is built from the
// monster's name. At most 40 characters a row, "@" breaks a row.
const char* const sayings[hailLineCount] = {
    "\"Mind the dark: carry a torch.\"",
    nullptr,
    "\"Beware of false alarms.\"",
    "\"Water is worth more than gold@down in the deep.\"",
    "\"A full belly makes a bold heart.\"",
    "\"Not every wall is as solid@as it looks.\"",
    "\"Rest at an inn before@you fall where you stand.\"",
    "\"Keep a compass close; the maze@turns on the unwary.\"",
    "\"Coin in the bank grows@while you sleep.\"",
    "\"Seek out the guilds for learning.\"",
    "\"The healers mend what@steel has broken.\"",
    "\"Count your steps and@mark your way.\"",
    "\"Old coins buy new swords.\"",
    "\"Not all who smile are friends.\"",
    "\"The kings below guard@more than gold.\""};

} // namespace

std::string hailLine(std::int32_t line, const std::string& name) {
    const std::int32_t index = std::clamp<std::int32_t>(line, 1, hailLineCount) - 1;
    if (sayings[index] == nullptr) {
        return "The " + name + " mumbles@@something unintelligible.";
    }
    return sayings[index];
}
