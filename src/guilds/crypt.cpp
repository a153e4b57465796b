// The crypt of King Halvik.
#include "guilds/guilds.h"

#include "shell/place_kit.h"

// Not open yet: no ghost appears, but the visit still ends where every visit
// ends, outside at (14, 28).
void runCrypt() {
    const PlaceVisit visit = enterPlace(keepPicture);
    leavePlaceAt(visit, 14, 28, 1.6f);
}
