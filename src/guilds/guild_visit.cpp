// A visit to a guild hall.
#include "guilds/guilds.h"

#include <SFML/Audio/Music.hpp>
#include <string>

#include "shell/place_kit.h"

// Each guild hall plays its own song on a stream of its own.
sf::Music guildMusic;
std::string guildLyricsName;

// Not open yet: the guild halls turn the player back at the door.
void runGuild() {
    const PlaceVisit visit = enterPlace(keepPicture);
    leavePlace(visit);
}
