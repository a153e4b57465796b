"""The screen reader turns composed console images back into their text."""
import os
import pathlib
import sys
import tempfile
import unittest

import numpy as np
from PIL import Image

import screen_reader as sr

PRINTABLE = "".join(chr(c) for c in range(32, 127))
NORMAL = (215, 215, 215)
HIGHLIGHT = (40, 96, 244)
TINTS = [(255, 255, 255), NORMAL, HIGHLIGHT, (162, 114, 64), (102, 149, 40), (111, 159, 6)]


def source_dir():
    return pathlib.Path(os.environ.get("QVZ_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))


sys.path.insert(0, str(source_dir() / "tools" / "datagen"))
import gen_10_fonts  # noqa: E402

# Where the stand-in glyphs sit in their cells: one pixel per design pixel,
# off the corner the game's own sheets start from.
GLYPH_OFFSET = (4, 3)
# The smooth stand-in's partial alpha: a faint rim that reads as off, and
# filled notches that read as on, both far from the half where a reader's
# rounding could tip them.
RIM_ALPHA = 64
NOTCH_ALPHA = 191


def stand_in_alpha(glyph, smooth):
    """A glyph's 16 x 16 alpha in the stand-in style."""
    top, left = GLYPH_OFFSET
    lit = np.zeros((sr.CELL, sr.CELL), dtype=bool)
    lit[top : top + glyph.shape[0], left : left + glyph.shape[1]] = glyph
    alpha = np.where(lit, 255, 0).astype(np.uint8)
    if smooth:
        padded = np.pad(lit, 1)
        neighbours = padded[:-2, 1:-1].astype(int) + padded[2:, 1:-1] + padded[1:-1, :-2] + padded[1:-1, 2:]
        alpha[~lit & (neighbours > 0)] = RIM_ALPHA
        alpha[~lit & (neighbours >= 3)] = NOTCH_ALPHA
    return alpha


def make_test_sheet(path, smooth):
    """A stand-in sheet drawn from the game's glyph design, unlike the
    game's sheets in size and place, and the same on every system.

    The smooth variant gives the glyphs partly transparent edges, as an
    anti-aliased sheet's are.
    """
    glyphs = gen_10_fonts.load_design()
    alpha = np.zeros((96, 256), dtype=np.uint8)
    for code in range(33, 127):
        n = code - 32
        top, left = sr.CELL * (n // 16), sr.CELL * (n % 16)
        alpha[top : top + sr.CELL, left : left + sr.CELL] = stand_in_alpha(glyphs[code], smooth)
    sheet = np.zeros((96, 256, 4), dtype=np.uint8)
    sheet[:, :, :3] = 255
    sheet[:, :, 3] = alpha
    Image.fromarray(sheet, "RGBA").save(path)


def lines_of(text, width=40):
    return [text[i : i + width] for i in range(0, len(text), width)]


class ReaderTestBase:
    """Cases every sheet must pass; subclasses say which sheets."""

    sheets = {}

    def each_sheet(self):
        if not self.sheets:
            self.skipTest("no font sheets available")
        for name, path in self.sheets.items():
            with self.subTest(sheet=name):
                yield name, path

    def test_every_printable_character_reads_back_in_every_tint(self):
        text_rows = lines_of(PRINTABLE + "The quick brown fox: (1) 0-9, ESC.")
        for _, path in self.each_sheet():
            for tint in TINTS:
                with self.subTest(tint=tint):
                    lines = [(r, 1, t) for r, t in enumerate(text_rows)]
                    image = sr.compose(path, lines, 192, 167, (1024, 768), tint)
                    rows = sr.read_rows(image, path, 192, 167, len(text_rows) + 1)
                    self.assertEqual(rows[:-1], [t.ljust(40) for t in text_rows])
                    self.assertEqual(rows[-1], " " * 40)

    def test_rows_are_forty_columns_at_their_grid_places(self):
        # Text at column 5 of row 13 and column 23 of row 20, as on the title screen.
        lines = [(13, 5, "(1) Create a new City character"), (20, 23, "Plain 8bit")]
        for _, path in self.each_sheet():
            image = sr.compose(path, lines, 0, 23, (640, 480), NORMAL)
            rows = sr.read_rows(image, path, 0, 23, 21)
            self.assertTrue(all(len(r) == 40 for r in rows))
            self.assertEqual(sr.text_at(rows, 13, 5, 31), "(1) Create a new City character")
            self.assertEqual(rows[13][:4], "    ")
            self.assertEqual(sr.text_at(rows, 20, 23, 10), "Plain 8bit")
            self.assertEqual(rows[19], " " * 40)
            # A grid shifted by one row pitch reads other cells entirely.
            shifted = sr.read_rows(image, path, 0, 23 + 18, 20)
            self.assertEqual(shifted[12], rows[13])

    def test_two_pass_menu_line_reads_as_one_with_the_key_highlighted(self):
        for _, path in self.each_sheet():
            base = sr.compose(path, [(2, 8, "( ) Save current character")], 192, 167, (1024, 768), NORMAL)
            image = sr.compose(path, [(2, 8, " S")], 192, 167, (1024, 768), HIGHLIGHT, background=base)
            rows, colours = sr.read_rows_and_colours(image, path, 192, 167, 3)
            self.assertEqual(sr.text_at(rows, 2, 8, 26), "( ) Save current character".replace(" )", "S)"))
            self.assertEqual(tuple(colours[2][8]), HIGHLIGHT)  # column 9
            self.assertEqual(tuple(colours[2][7]), NORMAL)  # column 8, the "("
            self.assertEqual(tuple(colours[2][0]), (0, 0, 0))

    def test_cells_that_are_no_glyph_read_as_unreadable(self):
        for _, path in self.each_sheet():
            image = sr.compose(path, [(0, 1, "AB")], 0, 0, (640, 480), NORMAL)
            pixels = np.asarray(image).copy()
            pixels[0:16, 32:48] = 200  # column 3: a solid block
            rng = np.random.default_rng(7)
            pixels[0:16, 48:64] = rng.integers(0, 2, (16, 16, 1)) * 220  # column 4: noise
            rows = sr.read_rows(pixels, path, 0, 0, 1)
            self.assertEqual(rows[0][:5], "AB?? ")

    def test_faint_background_does_not_disturb_reading(self):
        for _, path in self.each_sheet():
            rng = np.random.default_rng(3)
            dim = Image.fromarray(rng.integers(0, 30, (480, 640, 3)).astype(np.uint8), "RGB")
            image = sr.compose(path, [(1, 3, "Acknowledgements")], 0, 23, (640, 480), HIGHLIGHT, dim)
            rows = sr.read_rows(image, path, 0, 23, 3)
            self.assertEqual(rows[1].strip(), "Acknowledgements")
            self.assertEqual(rows[0], " " * 40)

    def test_cells_outside_the_image_read_as_blank(self):
        for _, path in self.each_sheet():
            image = sr.compose(path, [(0, 1, "Edge")], 0, 0, (100, 20), NORMAL)
            rows = sr.read_rows(image, path, 0, 0, 3)
            self.assertEqual(rows[0], "Edge" + " " * 36)
            self.assertEqual(rows[2], " " * 40)


class StandInSheetTest(ReaderTestBase, unittest.TestCase):
    """The reader on sheets made here, so it is tested whatever data exists."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory(prefix="qvz-reader-")
        plain = os.path.join(cls.tmp.name, "plain.png")
        smooth = os.path.join(cls.tmp.name, "smooth.png")
        make_test_sheet(plain, smooth=False)
        make_test_sheet(smooth, smooth=True)
        cls.sheets = {"stand-in plain": plain, "stand-in smooth": smooth}

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_smooth_sheet_really_has_partial_alpha(self):
        alpha = np.asarray(Image.open(self.sheets["stand-in smooth"]))[:, :, 3]
        self.assertTrue((alpha == RIM_ALPHA).any())
        self.assertTrue((alpha == NOTCH_ALPHA).any())

    def test_no_two_stand_in_glyphs_look_alike(self):
        for _, path in self.each_sheet():
            self.assertEqual(sr.FontSheet(path).duplicate_glyphs(), [])


class GameSheetTest(ReaderTestBase, unittest.TestCase):
    """The reader on the game's own two font sheets."""

    @classmethod
    def setUpClass(cls):
        images = source_dir() / "data" / "images"
        cls.sheets = {}
        for name in ("qvfont.png", "qvfontSmooth.png"):
            if (images / name).is_file():
                cls.sheets[name] = str(images / name)

    def test_both_sheets_exist(self):
        self.assertEqual(sorted(self.sheets), ["qvfont.png", "qvfontSmooth.png"])

    def test_no_two_printable_glyphs_look_alike(self):
        # Identical glyphs would make screen text ambiguous to read back.
        for _, path in self.each_sheet():
            sheet = sr.FontSheet(path)
            self.assertEqual(len(sheet.codes), 95, "the sheet must cover codes 32 to 126")
            self.assertEqual(sheet.duplicate_glyphs(), [])
            self.assertEqual(sheet.counts[0], 0, "the space cell must be empty")

    def test_the_two_sheets_draw_text_differently(self):
        if len(self.sheets) < 2:
            self.skipTest("needs both sheets")
        plain, smooth = self.sheets["qvfont.png"], self.sheets["qvfontSmooth.png"]
        text = [(0, 1, "(1) Create a new City character")]
        a = np.asarray(sr.compose(plain, text, 0, 0, (640, 20), NORMAL))
        b = np.asarray(sr.compose(smooth, text, 0, 0, (640, 20), NORMAL))
        self.assertFalse(np.array_equal(a, b))
        self.assertEqual(sr.read_rows(b, smooth, 0, 0, 1)[0].rstrip(), text[0][2])


if __name__ == "__main__":
    unittest.main()
