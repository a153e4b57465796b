// What the hovel's keeper says, and what the sleeper dreams; "@" breaks
// rows.
#pragma once

extern const char* const hovelGreetings[3]; // stranger, explorer, back again
extern const char* const hovelSpotTexts[3]; // by HovelSpot
extern const char* const hovelDreams[2];    // warm, troubled
