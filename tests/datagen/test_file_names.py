"""The names of the files the game opens, read from its tables, against the
names the generators write: each side holds every name of the other, so a
name changed on one side alone fails here, naming it. The location pictures
are also held to what each picture is drawn for."""
import pathlib
import sys
import unittest

import game_source

DATAGEN = pathlib.Path(__file__).resolve().parents[2] / "tools" / "datagen"
sys.path.insert(0, str(DATAGEN))

import gen_10_fonts  # noqa: E402
import gen_10_logo  # noqa: E402
import gen_32_pictures as location_art  # noqa: E402
import gen_33_sounds  # noqa: E402
import gen_34_header  # noqa: E402
import gen_35_creation  # noqa: E402
import gen_36_maptiles  # noqa: E402
import gen_37_encounters  # noqa: E402
import gen_40_audio  # noqa: E402
import gen_41_songs  # noqa: E402
import gen_42_lyrics  # noqa: E402
import gen_43_song_font  # noqa: E402

SOUNDS = ("src/shell/sound_files.cpp", "soundFiles")
SONGS = ("src/shell/song_files.cpp", "songFiles")
PICTURES = ("src/shell/picture_files.cpp", "pictureFiles")
LOCATIONS = ("src/shell/location_pictures.cpp", "locationPictureFiles")

# The generators of the pictures that the game names in its picture table;
# the location pictures' generator is held below, the maze's by its lists.
PICTURE_GENERATORS = (gen_10_fonts, gen_10_logo, gen_34_header, gen_35_creation, gen_36_maptiles,
                      gen_37_encounters, gen_43_song_font)


def under(folder, path, row):
    """path with the data tree's folder taken off; fails on a path elsewhere."""
    if not path.startswith(folder):
        raise AssertionError("%s names %s, outside %s" % (row, path, folder))
    return path[len(folder):]


class FileNames(unittest.TestCase):
    def assertSameNames(self, game, generated, what):
        self.assertEqual(
            (sorted(game - generated), sorted(generated - game)),
            ([], []),
            "%s: (named by the game but not generated, generated but named by no table)" % what,
        )

    def test_the_sounds_the_game_plays_are_the_sounds_generated(self):
        game = {under("data/audio/", row["file"], row["sound"]) for row in game_source.named_rows(*SOUNDS)}
        generated = set(gen_33_sounds.SOUNDS) | set(gen_40_audio.SOUNDS)
        self.assertSameNames(game, generated, "sounds")

    def test_the_songs_and_their_words_are_those_generated(self):
        rows = {row["song"]: row for row in game_source.named_rows(*SONGS)}
        songs, words = set(), set()
        for row in rows.values():
            # A song's words are named after the file of the song they belong
            # to, and read from the folder of the set that plays it.
            words_of = rows.get(row["wordsOf"])
            script = None
            if words_of:
                file = words_of["firstSet"] or words_of["secondSet"]
                script = file.rsplit("/", 1)[-1].rsplit(".", 1)[0] + ".txt"
            for set_folder, key in (("", "firstSet"), ("B/", "secondSet")):
                if row[key]:
                    songs.add(under("data/audio/", row[key], row["song"]))
                    if script:
                        words.add(set_folder + script)
        generated = {(folder + "/" if folder else "") + name + ".ogg"
                     for name, folders in gen_41_songs.SONGS.items() for folder in folders}
        self.assertSameNames(songs, generated, "songs")
        generated = {name + ".txt" for name in gen_42_lyrics.FIRST_SET}
        generated |= {"B/" + name + ".txt" for name in gen_42_lyrics.SECOND_SET}
        self.assertSameNames(words, generated, "lyric scripts")

    def test_the_pictures_the_game_shows_are_the_pictures_generated(self):
        game = {under("data/images/", row["file"], row["picture"]) for row in game_source.named_rows(*PICTURES)}
        for row in game_source.named_rows(*LOCATIONS):
            game |= {row["classic"], row["newArt"]}
        generated = {name for module in PICTURE_GENERATORS for name in module.PICTURES}
        generated |= {"locations/%s.png" % name for name in location_art.CLASSIC}
        generated |= {"locations2/%s.png" % name for name in location_art.NEW}
        self.assertSameNames(game, generated, "pictures")

    def test_each_place_shows_the_picture_drawn_for_it(self):
        # (place, art) -> file, from each side: the game's table, and the
        # places each generated picture is drawn for.
        game, drawn = {}, {}
        for row in game_source.named_rows(*LOCATIONS):
            place = row["picture"].replace("LocationPicture::", "")
            game[place, "classic"] = row["classic"]
            game[place, "new art"] = row["newArt"]
        for folder, pictures, art in (("locations", location_art.CLASSIC, "classic"),
                                      ("locations2", location_art.NEW, "new art")):
            for name, (_, places) in pictures.items():
                for place in places:
                    drawn[place, art] = "%s/%s.png" % (folder, name)
        # Where the new art has no picture of a place, the classic one shows.
        for (place, art), picture in list(drawn.items()):
            if art == "classic":
                drawn.setdefault((place, "new art"), picture)
        for key in sorted(set(game) | set(drawn)):
            with self.subTest(place=key[0], art=key[1]):
                self.assertEqual(game.get(key), drawn.get(key),
                                 "%s's %s picture: the game shows %s, the picture drawn for it is %s"
                                 % (key[0], key[1], game.get(key), drawn.get(key)))


if __name__ == "__main__":
    unittest.main()
