"""Draws the location pictures of both art sets.

Every location picture is 320 x 72, the size that, shown doubled, fills the
band between the status header and the location screen's text. The
classic set lives in data/images/locations/, the new one in
data/images/locations2/; the new art has a picture of its own for some
places only, and the game shows the classic picture for the others.
"""
import pathlib

import common
from pictures import locations as place
from pictures import paint
from pictures import scene

PICTURE_SIZE = (scene.WIDTH, scene.HEIGHT)

# Each picture: its painter, and the places that show it, by the names of
# the game's LocationPicture.
CLASSIC = {
    "retreat": (place.hovel, ("hovel",)),
    "rathskeller": (place.rathskeller, ("rathskeller",)),
    "oDamon": (place.general_store, ("generalStore",)),
    "evilGuild": (place.evil_guild, ("evilGuild",)),
    "goodGuild": (place.good_guild, ("goodGuild",)),
    "stairwayUp": (place.stairway_up, ("stairwayUp",)),
    "stairwayDown": (place.stairway_down, ("stairwayDown",)),
    "citySmithyNight": (place.smithy_night, ("smithyAtNight",)),
    "imgCitySmithy": (place.smithy, ("smithy",)),
    "imgCityTavern": (place.tavern, ("tavern",)),
    "imgCityInn": (place.inn, ("inn",)),
    "imgCityShop": (place.clothing_shop, ("clothingShop",)),
    "imgCityBank": (place.bank, ("bank",)),
    "imgCityGuild": (place.city_guild, ("cityGuild",)),
    "imgCityHealer": (place.healer_room, ("healerIn", "healerOut")),
    "trolls": (place.trolls, ("trollKingsHall",)),
    "goblins": (place.goblins, ("goblinKingsHall",)),
    "chapel": (place.chapel, ("chapel",)),
    "fountain": (place.fountain, ("fountain",)),
    "oracle": (place.oracle, ("oracle",)),
    "lift": (place.lift, ("lift",)),
    "ferry": (place.ferry, ("ferry",)),
    "undead": (place.undead, ("crypt",)),
    "arena": (place.arena, ("arena",)),
}

NEW = {
    "inn": (place.inn, ("hovel", "inn")),
    "rathskeller": (place.rathskeller, ("rathskeller",)),
    "shop": (place.new_shop, ("generalStore", "clothingShop")),
    "guild": (place.guild_hall, ("evilGuild", "goodGuild", "cityGuild")),
    "smithy": (place.smithy, ("smithy",)),
    "tavern": (place.tavern, ("tavern",)),
    "bank": (place.bank, ("bank",)),
    "healer1": (place.healer_in, ("healerIn",)),
    "healer2": (place.healer_away, ("healerOut",)),
    "trolls": (place.trolls, ("trollKingsHall",)),
    "goblins": (place.goblins, ("goblinKingsHall",)),
    "river": (place.ferry, ("ferry",)),
    "undead": (place.undead, ("crypt",)),
}


def draw(name, painter, fine):
    sc = scene.Scene(name, fine)
    painter(sc)
    image = sc.finish()
    if image.size != PICTURE_SIZE:
        raise common.DataError("location picture %s is %dx%d" % ((name,) + image.size))
    return image


def generate(out_dir):
    images = pathlib.Path(out_dir) / "images"
    for folder, pictures, fine in (("locations", CLASSIC, False), ("locations2", NEW, True)):
        target = common.ensure_dir(images / folder)
        for name, (painter, _) in pictures.items():
            paint.save(target / (name + ".png"), draw(name, painter, fine))
