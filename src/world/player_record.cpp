#include "world/player_record.h"

PlayerRecord player{};
