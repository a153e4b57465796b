// The world's answers to what the shell's place kit asks on entering a place.
#include "shell/place_visit_services.h"

#include "world/automap.h"

const PlaceVisitServices placeVisitServices = {markCellSeen};
