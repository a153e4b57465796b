// A visit to one of the City's weapon and armour smiths.
#pragma once

// Opened by the location dispatcher; tells the smiths apart by
// PlayerRecord.placeId and steps back out.
void runSmithy();
