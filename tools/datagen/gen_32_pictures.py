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

CLASSIC = {
    "retreat": place.hovel,
    "rathskeller": place.rathskeller,
    "oDamon": place.general_store,
    "evilGuild": place.evil_guild,
    "goodGuild": place.good_guild,
    "stairwayUp": place.stairway_up,
    "stairwayDown": place.stairway_down,
    "citySmithyNight": place.smithy_night,
    "imgCitySmithy": place.smithy,
    "imgCityTavern": place.tavern,
    "imgCityInn": place.inn,
    "imgCityShop": place.clothing_shop,
    "imgCityBank": place.bank,
    "imgCityGuild": place.city_guild,
    "imgCityHealer": place.healer_room,
    "trolls": place.trolls,
    "goblins": place.goblins,
    "chapel": place.chapel,
    "fountain": place.fountain,
    "oracle": place.oracle,
    "lift": place.lift,
    "ferry": place.ferry,
    "undead": place.undead,
    "arena": place.arena,
}

NEW = {
    "inn": place.inn,
    "rathskeller": place.rathskeller,
    "shop": place.new_shop,
    "guild": place.guild_hall,
    "smithy": place.smithy,
    "tavern": place.tavern,
    "bank": place.bank,
    "healer1": place.healer_in,
    "healer2": place.healer_away,
    "trolls": place.trolls,
    "goblins": place.goblins,
    "river": place.ferry,
    "undead": place.undead,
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
        for name, painter in pictures.items():
            paint.save(target / (name + ".png"), draw(name, painter, fine))
