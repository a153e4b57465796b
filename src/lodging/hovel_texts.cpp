// What the hovel's keeper says, and what the sleeper dreams.
#include "lodging/hovel_texts.h"

// Picked by hovelGreeting: a stranger, a returning player at standing 2 or more, and one below 2.
const char* const hovelGreetings[3] = {"Welcome, Stranger, to our meager hovel.",
                                       "Greetings, Explorer. Welcome back!",
                                       "Art thou back again?"};

// Read by hovelSpotText in HovelSpot order: door, corner, fire.
const char* const hovelSpotTexts[3] = {
    "That's not enough to@@cover the cost of delousing!@@Take the drafty spot near the door!",
    "Pinching pennies, eh?@@Well, lie down in that corner!",
    "Thou art generous to a fault!@@Take this place next to the fire!"};

// Index 0 for alignment above 128, index 1 otherwise.
const char* const hovelDreams[2] = {
    "Thy dreams are warm and bright.@@Thou wakest rested and refreshed.",
    "Thy sleep is troubled by evil dreams.@@Thou wakest in a cold sweat!"};
