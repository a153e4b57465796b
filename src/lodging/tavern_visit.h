// A visit to one of the City's taverns.
#pragma once

// Opened by the location dispatcher; the tavern is chosen by
// PlayerRecord.placeId, and the visit steps back out.
void runTavern();
