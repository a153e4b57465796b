"""Checks the font sheets, the title logo and the save folder generators."""
import pathlib
import re
import sys
import tempfile
import unittest

import numpy
from PIL import Image

DATAGEN = pathlib.Path(__file__).resolve().parents[2] / "tools" / "datagen"
sys.path.insert(0, str(DATAGEN))

import common  # noqa: E402
import gen_00_saves  # noqa: E402
import gen_10_fonts  # noqa: E402
import gen_10_logo  # noqa: E402

GENERATORS = (gen_00_saves, gen_10_fonts, gen_10_logo)
SHEETS = ("qvfont.png", "qvfontSmooth.png")


def generate_all(out_dir):
    for module in GENERATORS:
        module.generate(out_dir)


def tree_bytes(root):
    return {
        str(path.relative_to(root)): path.read_bytes()
        for path in sorted(pathlib.Path(root).rglob("*"))
        if path.is_file()
    }


def design(rows):
    """An 8 x 8 glyph from eight rows of '#' and '.'."""
    return numpy.array([[c == "#" for c in row] for row in rows], dtype=bool)


UP_ARROW = design(["........", "..##....", ".####...", "######..", "..##....", "..##....", "..##....", "........"])
BRACE_OPEN = design(["...##...", "..##....", "..##....", ".##.....", "..##....", "..##....", "...##...", "........"])
BRACE_CLOSE = design([".##.....", "..##....", "..##....", "...##...", "..##....", "..##....", ".##.....", "........"])
LOPSIDED_UP = design(["........", "..##....", ".###....", "######..", "..##....", "..##....", "..##....", "........"])


def marker_faults(pixels):
    """Why a sheet's scroll markers do not read as what they mean: "}" (more
    above) an arrow up, "{" (more below) the same arrow upside down, each
    symmetric left to right about the axis of the digits they stand over and
    under (the axis of "|")."""
    up = gen_10_fonts.sheet_cell(pixels, ord("}"))[:, :, 3]
    down = gen_10_fonts.sheet_cell(pixels, ord("{"))[:, :, 3]
    if not up.any():
        return ["} is blank"]

    def columns(alpha):
        lit = numpy.nonzero(alpha.any(axis=0))[0]
        return lit[0], lit[-1]

    faults = []
    left, right = columns(up)
    drawn = up[:, left : right + 1]
    if not numpy.array_equal(drawn, drawn[:, ::-1]):
        faults.append("} is not symmetric left to right")
    if sum(columns(up)) != sum(columns(gen_10_fonts.sheet_cell(pixels, ord("|"))[:, :, 3])):
        faults.append("} stands off the axis of |")
    if not numpy.array_equal(down, up[::-1]):
        faults.append("{ is not } upside down")
    # An arrow up: a point on top, widening to a head above the middle, and a
    # stem narrower than the head below it.
    widths = (up > 0).sum(axis=1)
    rows = numpy.nonzero(widths)[0]
    widths = widths[rows[0] : rows[-1] + 1]
    head = numpy.nonzero(widths == widths.max())[0]
    pointed = widths[0] < widths.max() and widths[-1] < widths.max()
    if not pointed or head.mean() >= (len(widths) - 1) / 2:
        faults.append("} is no arrow up")
    return faults


class GeneratedData(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.out = pathlib.Path(cls.tmp.name) / "data"
        generate_all(cls.out)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def sheet(self, name):
        with Image.open(self.out / "images" / name) as image:
            self.assertEqual(image.mode, "RGBA")
            return numpy.asarray(image.copy())

    def test_sheets_layout_and_glyphs(self):
        for name in SHEETS:
            with self.subTest(sheet=name):
                pixels = self.sheet(name)
                self.assertEqual(pixels.shape, (96, 256, 4))
                self.assertFalse(gen_10_fonts.sheet_cell(pixels, 32).any(), "space cell not empty")
                cells = [gen_10_fonts.sheet_cell(pixels, code).tobytes() for code in range(33, 127)]
                self.assertEqual(len(set(cells)), len(cells), "two glyphs are identical")
                lit = pixels[:, :, 3] > 0
                self.assertTrue((pixels[lit][:, :3] == 255).all(), "glyph pixels are not white")
                self.assertFalse(pixels[~lit].any(), "transparent pixels are not (0, 0, 0, 0)")
                # Neighbouring characters must not touch on screen; only the
                # underscore runs on into the next cell.
                for code in range(33, 128):
                    if chr(code) != "_":
                        cell = gen_10_fonts.sheet_cell(pixels, code)
                        self.assertFalse(cell[:, 14:, 3].any(), "glyph %d reaches the edge" % code)

    def test_scroll_markers_are_arrows_up_and_down(self):
        for name in SHEETS:
            with self.subTest(sheet=name):
                self.assertEqual(marker_faults(self.sheet(name)), [])

    def test_plain_sheet_is_solid_and_smooth_sheet_differs(self):
        plain = self.sheet("qvfont.png")
        smooth = self.sheet("qvfontSmooth.png")
        self.assertTrue(set(numpy.unique(plain[:, :, 3])) <= {0, 255})
        partial = (smooth[:, :, 3] > 0) & (smooth[:, :, 3] < 255)
        self.assertTrue(partial.any(), "smooth sheet has no soft edges")
        for char in "AOS2/":
            plain_cell = gen_10_fonts.sheet_cell(plain, ord(char))
            smooth_cell = gen_10_fonts.sheet_cell(smooth, ord(char))
            self.assertFalse(numpy.array_equal(plain_cell, smooth_cell), char)

    def test_logo_is_opaque_with_black_margins(self):
        with Image.open(self.out / "images" / "logo640x240.png") as image:
            self.assertEqual(image.size, (640, 240))
            pixels = numpy.asarray(image.convert("RGBA"))
        self.assertTrue((pixels[:, :, 3] == 255).all())
        self.assertFalse(pixels[210:, :, :3].any(), "bottom 30 rows not black")
        self.assertFalse(pixels[:, :8, :3].any(), "left 8 columns not black")
        self.assertFalse(pixels[:, 632:, :3].any(), "right 8 columns not black")
        colours = numpy.unique(pixels[:210, 8:632].reshape(-1, 4), axis=0)
        self.assertGreater(len(colours), 100, "logo has no picture")

    def test_data_folders_and_empty_slot_list(self):
        for name in ("images", "map", "audio", "saves"):
            self.assertTrue((self.out / name).is_dir(), name)
        self.assertEqual((self.out / "saves" / "saveGames.txt").read_bytes(), b"\n" * 10)

    def test_two_runs_give_identical_bytes(self):
        with tempfile.TemporaryDirectory() as other:
            generate_all(pathlib.Path(other))
            self.assertEqual(tree_bytes(other), tree_bytes(self.out))

    def test_rerun_leaves_unchanged_files_alone(self):
        sheet = self.out / "images" / "qvfont.png"
        before = sheet.stat().st_mtime_ns
        self.assertFalse(common.write_png(sheet, Image.open(sheet).copy()))
        generate_all(self.out)
        self.assertEqual(sheet.stat().st_mtime_ns, before)


class SaveFolder(unittest.TestCase):
    def test_existing_saves_are_never_touched(self):
        with tempfile.TemporaryDirectory() as tmp:
            saves = pathlib.Path(tmp) / "saves"
            saves.mkdir()
            slots = b"Aldric\n\n\nMorwen\n\n\n\n\n\n\n"
            (saves / "saveGames.txt").write_bytes(slots)
            (saves / "save0.txt").write_bytes(b"Aldric\n1.6\n")
            gen_00_saves.generate(pathlib.Path(tmp))
            self.assertEqual((saves / "saveGames.txt").read_bytes(), slots)
            self.assertEqual((saves / "save0.txt").read_bytes(), b"Aldric\n1.6\n")
            names = sorted(p.name for p in saves.iterdir())
            self.assertEqual(names, ["save0.txt", "saveGames.txt"])


class FontChecks(unittest.TestCase):
    def test_identical_glyphs_fail_loudly(self):
        glyphs = gen_10_fonts.load_design()
        glyphs[ord("l")] = glyphs[ord("I")].copy()
        sheet = gen_10_fonts.build_sheet(glyphs, gen_10_fonts.plain_cell)
        with self.assertRaisesRegex(common.DataError, "73 and 108 are identical"):
            gen_10_fonts.check_sheet(sheet, "test")

    def test_markers_that_are_no_arrows_are_named(self):
        cases = [
            ("braces", BRACE_CLOSE, BRACE_OPEN,
             ["} is not symmetric left to right", "{ is not } upside down", "} is no arrow up"]),
            ("swapped", UP_ARROW[::-1], UP_ARROW, ["} is no arrow up"]),
            ("lopsided", LOPSIDED_UP, LOPSIDED_UP[::-1], ["} is not symmetric left to right"]),
            ("off the axis", numpy.roll(UP_ARROW, 1, axis=1), numpy.roll(UP_ARROW, 1, axis=1)[::-1],
             ["} stands off the axis of |"]),
            ("blank", numpy.zeros((8, 8), dtype=bool), UP_ARROW[::-1], ["} is blank"]),
        ]
        glyphs = gen_10_fonts.load_design()
        for name, close, open_, faults in cases:
            glyphs[ord("}")], glyphs[ord("{")] = close, open_
            for make_cell in (gen_10_fonts.plain_cell, gen_10_fonts.smooth_cell):
                with self.subTest(name, cell=make_cell.__name__):
                    sheet = numpy.asarray(gen_10_fonts.build_sheet(glyphs, make_cell))
                    self.assertEqual(marker_faults(sheet), faults)

    def test_malformed_design_fails_with_its_line(self):
        good = gen_10_fonts.DESIGN_FILE.read_text(encoding="ascii")
        cases = [
            ("short row", good.replace("65 A\n.####...", "65 A\n.####..", 1), r":\d+: a row is 8"),
            ("glyph twice", good + "\nchar 65 A\n" + "........\n" * 8, "char 65 drawn twice"),
            ("missing glyph", re.sub(r"char 126 ~\n(?:[.#]{8}\n){8}", "", good), r"codes \[126\]"),
            ("nine rows", good.replace("66 B\n", "66 B\n........\n", 1), "char 66 has more"),
            ("seven rows", good.replace("block\n........\n", "block\n", 1), "char 127 has 7 rows"),
            ("bad code", good.replace("char 32 space", "char 31 unit", 1), "code 31 outside"),
        ]
        for name, text, message in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as tmp:
                path = pathlib.Path(tmp) / "font.txt"
                path.write_text(text, encoding="ascii")
                with self.assertRaisesRegex(common.DataError, message):
                    gen_10_fonts.load_design(path)


if __name__ == "__main__":
    unittest.main()
