"""Checks the maze's pictures and sounds: the texture and background lists,
every file they name, the location pictures of both art sets, the header
pictures, the creation reels and gates, the map tiles, the encounter sheet
and the exploration sounds; and that the generators give the same bytes
again and leave unchanged files alone."""
import os
import pathlib
import subprocess
import sys
import tempfile
import unittest
import wave

import numpy
from PIL import Image

import game_source

DATAGEN = pathlib.Path(__file__).resolve().parents[2] / "tools" / "datagen"
sys.path.insert(0, str(DATAGEN))

import gen_33_sounds  # noqa: E402
import gen_34_header as header  # noqa: E402
import gen_35_creation as creation  # noqa: E402
import gen_36_maptiles as maptiles  # noqa: E402
import gen_37_encounters as encounters  # noqa: E402

GENERATORS = sorted(path.stem for path in DATAGEN.glob("gen_3*_*.py"))

# The location pictures of both art sets, from the game's own table.
LOCATION_PICTURE_ROWS = game_source.named_rows("src/shell/location_pictures.cpp", "locationPictureFiles")
LOCATION_PICTURES = sorted({row[art] for row in LOCATION_PICTURE_ROWS for art in ("classic", "newArt")})

# Whether a place stands under the open sky: the places of the Dungeon's
# levels lie under its stone; the Arena, in the City, under the day's sky.
UNDER_THE_SKY = {
    "fountain": False,
    "chapel": False,
    "oracle": False,
    "lift": False,
    "crypt": False,
    "trollKingsHall": False,
    "goblinKingsHall": False,
    "arena": True,
}

# The City's sky: picture number by daylight phase and facing.
SKY = {
    0: {"west": 7, "north": 6, "east": 4, "south": 5},
    1: {"west": 3, "north": 2, "east": 0, "south": 1},
}
for _phase in range(2, 8):
    _base = 18 + 4 * (_phase - 2)
    SKY[_phase] = {"east": _base, "south": _base + 1, "north": _base + 2, "west": _base + 3}
# From darkest to brightest.
PHASES_BY_LIGHT = (1, 2, 3, 4, 5, 6, 7, 0)

# Reels of the creation screens: (x, y) of each stopped reel's tens digit
# from the creation origin, and where each gate picture stands.
CITY_REELS = [(48, 96), (128, 96), (208, 96), (288, 96), (368, 96), (444, 96), (528, 96), (514, 370)]
DUNGEON_REELS = [(48, 96), (128, 96), (208, 96), (288, 96), (368, 96), (444, 96), (524, 96), (544, 336)]
GATES = ((creation.CITY_GATE, 78, CITY_REELS), (creation.DUNGEON_GATE, 64, DUNGEON_REELS))

SOUNDS = tuple(gen_33_sounds.SOUNDS)


def generate(out_dir):
    import importlib

    for name in GENERATORS:
        importlib.import_module(name).generate(pathlib.Path(out_dir))


def read_list(path):
    """The values of a list file, read as the game reads them: the text from
    two characters after the first "=" of each line."""
    text = path.read_text(encoding="ascii")
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines, [line[line.index("=") + 2 :] for line in lines]


def pixels(path):
    with Image.open(path) as image:
        return image.mode, numpy.asarray(image.convert("RGBA"), dtype=numpy.int32)


def snapshot(root):
    return {
        str(p.relative_to(root)): (p.read_bytes(), p.stat().st_mtime_ns)
        for p in sorted(pathlib.Path(root).rglob("*"))
        if p.is_file()
    }


class GeneratedPictures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.out = pathlib.Path(cls.tmp.name) / "data"
        generate(cls.out)
        cls.images = cls.out / "images"

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    # ------------------------------------------------------------ the maze

    def test_texture_lists_name_68_seamless_textures(self):
        for list_name, folder, side in (("textures.txt", "textures_original", 128),
                                        ("texturesUpdated.txt", "textures_alternate", 256)):
            with self.subTest(list=list_name):
                lines, names = read_list(self.out / "map" / list_name)
                self.assertEqual(len(lines), 68)
                self.assertTrue(all(" = " in line for line in lines))
                self.assertEqual(len(set(names)), 68)
                for name in names:
                    mode, rgba = pixels(self.images / folder / (name + ".png"))
                    self.assertEqual(mode, "RGBA", name)
                    self.assertEqual(rgba.shape, (side, side, 4), name)
                    # Across the left-right wrap the picture changes no more
                    # than between the most different neighbouring columns
                    # inside it (a stripe may end right at the edge).
                    colour = rgba[:, :, :3]
                    inside = numpy.abs(numpy.diff(colour, axis=1)).mean(axis=(0, 2))
                    seam = numpy.abs(colour[:, 0] - colour[:, -1]).mean()
                    self.assertLessEqual(seam, 1.1 * numpy.percentile(inside, 99) + 2.0, "%s has a seam" % name)

    def test_see_through_walls_are_see_through(self):
        # Texture sets use these as their see-through walls: each must let
        # the view through somewhere and hide it elsewhere.
        lines, names = read_list(self.out / "map" / "texturesUpdated.txt")
        for number in (0, 2, 6, 11, 14, 23, 49, 57, 67):
            with self.subTest(texture=number):
                _, rgba = pixels(self.images / "textures_alternate" / (names[number] + ".png"))
                clear = (rgba[:, :, 3] < 16).mean()
                self.assertGreater(clear, 0.1)
                self.assertLess(clear, 0.95)

    def test_background_lists_name_49_pictures_of_the_right_size(self):
        for list_name, size in (("backgrounds.txt", (360, 190)), ("backgroundsUpdated.txt", (1024, 384))):
            with self.subTest(list=list_name):
                lines, names = read_list(self.out / "map" / list_name)
                self.assertEqual(len(lines), 49)
                self.assertEqual(len(set(names)), 49)
                for name in names:
                    with Image.open(self.images / "backgrounds" / (name + ".png")) as image:
                        self.assertEqual(image.size, size, name)

    def test_city_sky_brightens_through_the_daylight_steps(self):
        for list_name in ("backgrounds.txt", "backgroundsUpdated.txt"):
            _, names = read_list(self.out / "map" / list_name)
            for facing in ("east", "south", "north", "west"):
                with self.subTest(list=list_name, facing=facing):
                    light = []
                    for phase in PHASES_BY_LIGHT:
                        _, rgba = pixels(self.images / "backgrounds" / (names[SKY[phase][facing]] + ".png"))
                        sky = rgba[: rgba.shape[0] // 3, :, :3]
                        light.append(sky.mean())
                    self.assertEqual(light, sorted(light))
                    self.assertGreater(light[-1], light[0] + 60)

    # ------------------------------------------------------------ places

    def test_every_location_picture_exists_in_one_size(self):
        sizes = set()
        for name in LOCATION_PICTURES:
            with self.subTest(file=name):
                with Image.open(self.images / name) as image:
                    sizes.add(image.size)
        self.assertEqual(sizes, {(320, 72)})

    def test_places_look_different(self):
        seen = {}
        for name in LOCATION_PICTURES:
            _, rgba = pixels(self.images / name)
            small = rgba[::4, ::4, :3].astype(float)
            for other, picture in seen.items():
                self.assertGreater(numpy.abs(small - picture).mean(), 8.0, "%s looks like %s" % (name, other))
            seen[name] = small

    def test_only_the_places_under_the_sky_show_a_blue_sky(self):
        for row in LOCATION_PICTURE_ROWS:
            place = row["picture"].removeprefix("LocationPicture::")
            if place not in UNDER_THE_SKY:
                continue
            for name in sorted({row["classic"], row["newArt"]}):
                with self.subTest(place=place, file=name):
                    _, rgba = pixels(self.images / name)
                    # A daylit sky: a line across the picture's upper part
                    # that is, on average, light and clearly blue.
                    red, _, blue = rgba[:24, :, :3].mean(axis=1).T
                    sky = (blue >= 150) & (blue - red >= 40)
                    self.assertEqual(bool(sky.any()), UNDER_THE_SKY[place], "a blue sky above the place")

    # ------------------------------------------------------------ header

    def test_banners_keep_the_text_rows_dark(self):
        for name, size, rows in ((header.BANNER, (640, 110), [1 + 18 * r for r in range(6)]),
                                 (header.STATUS_LINE, (640, 20), [1])):
            with self.subTest(banner=name):
                _, rgba = pixels(self.images / name)
                self.assertEqual((rgba.shape[1], rgba.shape[0]), size)
                self.assertTrue((rgba[:, :, 3] == 255).all())
                for top in rows:
                    self.assertLessEqual(rgba[top : top + 16, :, :3].max(), 44)
                self.assertGreater(rgba[:, :, :3].max(), 100, "no trim at all")

    def test_compass_faces(self):
        faces = {}
        for name, heading in header.COMPASS_FACES.items():
            _, rgba = pixels(self.images / name)
            self.assertEqual(rgba.shape, (128, 128, 4))
            self.assertEqual(rgba[0, 0, 3], 0, "corner not clear")
            self.assertEqual(rgba[64, 64, 3], 255)
            faces[heading] = rgba
        # The faces differ (each shows its heading on top).
        self.assertGreater(numpy.abs(faces[0] - faces[90]).mean(), 1.0)
        self.assertGreater(numpy.abs(faces[180] - faces[270]).mean(), 1.0)

    # ------------------------------------------------------------ creation

    def test_reel_digits_share_one_size(self):
        for digits in (creation.DUNGEON_DIGITS, creation.CITY_DIGITS):
            cells = []
            for name in digits:
                mode, rgba = pixels(self.images / name)
                self.assertEqual(rgba.shape, (16, 32, 4))
                self.assertTrue((rgba[:, :, 3] == 255).all())
                cells.append(rgba.tobytes())
            self.assertEqual(len(set(cells)), 10, "two digits look alike")

    def test_gates_open_a_window_over_every_reel(self):
        for name, top, reels in GATES:
            with self.subTest(gate=name):
                _, rgba = pixels(self.images / name)
                self.assertEqual(rgba.shape, (384, 640, 4))
                alpha = rgba[:, :, 3]
                window = numpy.zeros(alpha.shape, dtype=bool)
                for x, y in reels:
                    gy = y - top
                    # The middle rows of both digits show through.
                    self.assertTrue((alpha[gy + 4 : gy + 12, x + 2 : x + 30] == 0).all(), (x, y))
                    self.assertTrue((alpha[gy + 4 : gy + 12, x + 34 : x + 62] == 0).all(), (x, y))
                    # The digit scrolling in below is hidden, and the space above.
                    self.assertTrue((alpha[gy + 17 : gy + 32, x : x + 64] == 255).all(), (x, y))
                    self.assertTrue((alpha[gy - 10 : gy - 4, x : x + 64] == 255).all(), (x, y))
                    window[gy - 1 : gy + 17, x - 1 : x + 65] = True
                self.assertTrue((alpha[~window] == 255).all(), "clear pixels outside the windows")

    # ------------------------------------------------------------ map tiles

    def test_map_tiles(self):
        _, sheet = pixels(self.images / maptiles.PICTURES[0])
        self.assertEqual(sheet.shape, (64, 128, 4))

        def tile(n):
            return sheet[16 * (n // 8) : 16 * (n // 8) + 16, 16 * (n % 8) : 16 * (n % 8) + 16]
        self.assertTrue((tile(0)[:, :, 3] == 255).all())
        self.assertTrue((tile(24)[:, :, 3] == 255).all())
        # Walls and doors: west, south, east, north, each on its own edge only.
        edges = {1: (slice(None), 0), 2: (15, slice(None)), 3: (slice(None), 15), 4: (0, slice(None))}
        for n, (ys, xs) in edges.items():
            for t in (n, n + 4):
                alpha = tile(t)[:, :, 3]
                self.assertTrue((alpha[ys, xs] == 255).all(), t)
                self.assertTrue((alpha[4:12, 4:12] == 0).all(), t)
            self.assertFalse((tile(n) == tile(n + 4)).all(), "door %d looks like the wall" % (n + 4))
        for n in (9, 10, 11, 12, 13, 14, 15, 16, 17, 22, 25):
            self.assertGreater((tile(n)[:, :, 3] > 0).sum(), 30, "tile %d is empty" % n)
        # The arrows point four ways.
        arrows = [tile(n).tobytes() for n in (14, 15, 16, 17)]
        self.assertEqual(len(set(arrows)), 4)

    # ------------------------------------------------------------ encounters

    def test_encounter_sheet_layout(self):
        _, sheet = pixels(self.images / encounters.PICTURES[0])
        self.assertEqual(sheet.shape, (13 * 128, 8 * 64, 4))
        for frame in (0, 7, 8, 103):
            x, y = 64 * (frame % 8), 128 * (frame // 8)
            cell = sheet[y : y + 128, x : x + 64, 3]
            self.assertGreater((cell > 0).sum(), 500, frame)
            self.assertEqual(cell[0, 0], 0, frame)

    def test_encounter_frames_hold_moving_figures(self):
        _, sheet = pixels(self.images / encounters.PICTURES[0])

        def cell(frame):
            x, y = 64 * (frame % 8), 128 * (frame // 8)
            return sheet[y : y + 128, x : x + 64]

        covered = []
        for first, last, name, _ in encounters.SPRITES:
            covered.extend(range(first, last + 1))
            for frame in range(first, last + 1):
                alpha = cell(frame)[:, :, 3]
                rows = numpy.nonzero(alpha.any(axis=1))[0]
                self.assertGreater((alpha > 0).sum(), 300, (name, frame))
                # Clear round the frame's rim, standing on (or hovering just
                # above) its bottom edge.
                self.assertFalse(alpha[0].any() or alpha[:, 0].any() or alpha[:, -1].any(), (name, frame))
                self.assertGreaterEqual(rows[-1], 100, (name, frame))
            shown = {cell(frame).tobytes() for frame in range(first, last + 1)}
            self.assertEqual(len(shown), last - first + 1, name)
        self.assertEqual(covered, list(range(104)))

    # ------------------------------------------------------------ sounds

    def test_sounds(self):
        for name in SOUNDS:
            with self.subTest(sound=name):
                with wave.open(str(self.out / "audio" / name), "rb") as sound:
                    self.assertEqual(sound.getnchannels(), 1)
                    self.assertEqual(sound.getsampwidth(), 2)
                    rate = sound.getframerate()
                    data = numpy.frombuffer(sound.readframes(sound.getnframes()), dtype="<i2") / 32768.0
                self.assertTrue(0.3 <= len(data) / rate <= 3.0)
                self.assertLess(numpy.abs(data).max(), 0.9, "too loud")
                self.assertGreater(numpy.abs(data).max(), 0.2, "too quiet")
        # The hammer loops: its end runs into its start without a jump.
        with wave.open(str(self.out / "audio" / "smithyHammer3.wav"), "rb") as sound:
            data = numpy.frombuffer(sound.readframes(sound.getnframes()), dtype="<i2") / 32768.0
        typical = numpy.abs(numpy.diff(data)).mean()
        self.assertLess(abs(data[0] - data[-1]), 10 * typical + 0.01)

    # ------------------------------------------------------------ stability

    def test_another_run_gives_the_same_bytes_and_touches_nothing(self):
        before = snapshot(self.out)
        script = (
            "import pathlib, sys; sys.path.insert(0, %r); import importlib; "
            "[importlib.import_module(n).generate(pathlib.Path(%r)) for n in %r]"
            % (str(DATAGEN), str(self.out), GENERATORS)
        )
        # A fresh interpreter, so nothing hangs on this process's state.
        environment = dict(os.environ, PYTHONHASHSEED="random")
        subprocess.run([sys.executable, "-c", script], check=True, env=environment)
        after = snapshot(self.out)
        self.assertEqual(sorted(before), sorted(after))
        changed = [name for name in before if before[name][0] != after[name][0]]
        self.assertEqual(changed, [], "bytes differ between runs")
        touched = [name for name in before if before[name][1] != after[name][1]]
        self.assertEqual(touched, [], "unchanged files were rewritten")


if __name__ == "__main__":
    unittest.main()
