// What the lodgings share with the rest of the game: the taverns' tables and
// the places the location dispatcher opens, each declared beside its file.
#pragma once

#include "lodging/hovel_visit.h"
#include "lodging/inn_visit.h"
#include "lodging/rathskeller_visit.h"
#include "lodging/tavern_tables.h"
#include "lodging/tavern_visit.h"
