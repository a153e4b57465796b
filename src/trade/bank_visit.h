// A visit to one of the City's banks.
#pragma once

// Opened by the location dispatcher; tells the banks apart by
// PlayerRecord.placeId and steps back out.
void runBank();
