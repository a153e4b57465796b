// The guilds, temples and quest sites that the location dispatcher opens,
// each declared beside its visit.
#pragma once

#include "guilds/arena_gates_visit.h"
#include "guilds/chapel_visit.h"
#include "guilds/crypt_visit.h"
#include "guilds/ferry_visit.h"
#include "guilds/fountain_visit.h"
#include "guilds/guild_visit.h"
#include "guilds/healer_visit.h"
#include "guilds/kings_hall_visit.h"
#include "guilds/lift_visit.h"
#include "guilds/oracle_visit.h"
