"""Reads the game's text console back out of a screenshot.

The console draws 16x16 glyph cells cut from a font sheet, tinted by the text
colour and alpha-blended onto a black screen. Reading turns every screen cell
into a binary mask (a pixel is "on" when it is clearly brighter than black)
and picks the sheet glyph whose mask differs in the fewest pixels. Working on
masks rather than colours makes the reader indifferent to the tint.
"""
import functools

import numpy as np
from PIL import Image

CELL = 16
ROW_PITCH = 18
COLUMNS = 40
FIRST_CODE = 32
LAST_CODE = 126

# A screen pixel is on when its brightest channel reaches this share of the
# cell's brightest pixel, and never below the floor (which keeps faint
# noise and the dark parts of pictures off).
ON_SHARE = 0.5
ON_FLOOR = 48

# A match is accepted while the differing pixels stay within this share of
# the pixels that are on in either mask (with a small absolute allowance).
MATCH_SHARE = 0.15
MATCH_ALLOWANCE = 3

UNREADABLE = "?"


def _as_rgb_array(image):
    """Returns an HxWx3 uint8 array from a PIL image, a path or an array."""
    if isinstance(image, (str, bytes)) or hasattr(image, "__fspath__"):
        with Image.open(image) as opened:
            return np.asarray(opened.convert("RGB"))
    if isinstance(image, Image.Image):
        return np.asarray(image.convert("RGB"))
    array = np.asarray(image)
    if array.ndim != 3 or array.shape[2] < 3:
        raise ValueError("expected an RGB image, got shape %r" % (array.shape,))
    return array[:, :, :3]


class FontSheet:
    """The glyph masks of one font sheet, for codes 32 to 126."""

    def __init__(self, path):
        self.path = str(path)
        with Image.open(self.path) as opened:
            rgba = np.asarray(opened.convert("RGBA")).astype(np.float32) / 255.0
        height, width = rgba.shape[:2]
        # A glyph pixel is white and opaque; smooth sheets blend their edges
        # through alpha, so weight the brightness by it.
        coverage = rgba[:, :, 3] * rgba[:, :, :3].max(axis=2)
        codes = []
        masks = []
        for code in range(FIRST_CODE, LAST_CODE + 1):
            n = code - FIRST_CODE
            left, top = CELL * (n % 16), CELL * (n // 16)
            if left + CELL > width or top + CELL > height:
                break
            cell = coverage[top : top + CELL, left : left + CELL]
            masks.append((cell >= 0.5).reshape(-1))
            codes.append(code)
        if not codes:
            raise ValueError("%s holds no glyph cells" % self.path)
        self.codes = codes
        self.masks = np.array(masks, dtype=np.float32)  # glyphs x 256
        self.counts = self.masks.sum(axis=1)
        self.packed = np.packbits(np.array(masks, dtype=bool), axis=1).view(np.uint64)  # glyphs x 4 words

    def glyph_mask(self, char):
        """The 16x16 boolean mask of a character's glyph."""
        index = self.codes.index(ord(char))
        return self.masks[index].reshape(CELL, CELL) > 0.5

    def duplicate_glyphs(self):
        """Pairs of distinct characters whose glyphs are pixel-identical."""
        pairs = []
        for i in range(len(self.codes)):
            for j in range(i + 1, len(self.codes)):
                if np.array_equal(self.masks[i], self.masks[j]):
                    pairs.append((chr(self.codes[i]), chr(self.codes[j])))
        return pairs


@functools.lru_cache(maxsize=8)
def load_sheet(path):
    return FontSheet(path)


def _sheet(sheet):
    return sheet if isinstance(sheet, FontSheet) else load_sheet(str(sheet))


def cell_masks(image, text_left, area_top, rows, columns=COLUMNS):
    """Cuts the console grid out of an image.

    Returns (masks, colours): masks is rows x columns x 256 booleans, colours
    rows x columns x 3 with the colour of each cell's brightest pixel (black
    for an empty cell). Cells that lie outside the image count as empty.
    """
    pixels = _as_rgb_array(image)
    height, width = pixels.shape[:2]
    # The grid's cells side by side, cut in one go (cells off the image stay
    # black), then as rows x columns x 256 x 3, each cell's pixels row by row.
    grid = np.zeros((rows, CELL, columns * CELL, 3), dtype=np.uint8)
    first = max(0, -(text_left // CELL)) if text_left < 0 else 0
    last = min(columns, (width - text_left) // CELL)
    for r in range(rows):
        top = area_top + ROW_PITCH * r
        if 0 <= top and top + CELL <= height and first < last:
            left = text_left + CELL * first
            grid[r, :, CELL * first : CELL * last] = pixels[top : top + CELL, left : text_left + CELL * last, :3]
    cells = grid.reshape(rows, CELL, columns, CELL, 3).transpose(0, 2, 1, 3, 4).reshape(rows, columns, CELL * CELL, 3)
    brightness = np.maximum(np.maximum(cells[..., 0], cells[..., 1]), cells[..., 2])
    peak = brightness.max(axis=2)
    lit = peak >= ON_FLOOR
    # On: at least the floor and half the peak (2b >= peak, in integers).
    masks = (brightness >= ON_FLOOR) & (2 * brightness.astype(np.uint16) >= peak[:, :, None]) & lit[:, :, None]
    colours = np.zeros((rows, columns, 3), dtype=np.uint8)
    lit_cells = cells[lit]
    if len(lit_cells):
        brightest = lit_cells.astype(np.uint16).sum(axis=2).argmax(axis=1)
        colours[lit] = lit_cells[np.arange(len(lit_cells)), brightest]
    return masks, colours


def _bit_counts(words):
    """Set bits of each 64-bit word (counted in parallel within the word)."""
    words = words - ((words >> np.uint64(1)) & np.uint64(0x5555555555555555))
    words = (words & np.uint64(0x3333333333333333)) + ((words >> np.uint64(2)) & np.uint64(0x3333333333333333))
    words = (words + (words >> np.uint64(4))) & np.uint64(0x0F0F0F0F0F0F0F0F)
    return (words * np.uint64(0x0101010101010101)) >> np.uint64(56)


def match_cells(masks, sheet):
    """Turns rows x columns x 256 masks into a list of strings."""
    sheet = _sheet(sheet)
    rows, columns = masks.shape[:2]
    flat = masks.reshape(-1, CELL * CELL)
    on = np.count_nonzero(flat, axis=1)
    chars = np.full(len(flat), " ", dtype="<U1")
    drawn = np.nonzero(on)[0]
    if len(drawn):
        # Differing pixels of every drawn cell against every glyph: the set
        # bits of the two masks XORed, packed 64 pixels a word.
        packed = np.packbits(flat[drawn], axis=1).view(np.uint64)
        differ = _bit_counts(packed[:, None, :] ^ sheet.packed[None, :, :]).sum(axis=2)
        best = differ.argmin(axis=1)
        best_differ = differ[np.arange(len(best)), best]
        union = np.maximum(on[drawn], sheet.counts[best])
        good = best_differ <= MATCH_ALLOWANCE + MATCH_SHARE * union
        codes = np.array([chr(code) for code in sheet.codes], dtype="<U1")
        chars[drawn] = np.where(good, codes[best], UNREADABLE)
    return ["".join(chars[r * columns : (r + 1) * columns]) for r in range(rows)]


def read_rows(image, sheet, text_left, area_top, rows, columns=COLUMNS):
    """Each console row of an area as a string of `columns` characters."""
    masks, _ = cell_masks(image, text_left, area_top, rows, columns)
    return match_cells(masks, sheet)


def read_rows_and_colours(image, sheet, text_left, area_top, rows, columns=COLUMNS):
    """As read_rows, plus the rows x columns x 3 array of cell colours."""
    masks, colours = cell_masks(image, text_left, area_top, rows, columns)
    return match_cells(masks, sheet), colours


def text_at(rows, row, column, length):
    """The text of `length` characters from a column (counted from 1)."""
    return rows[row][column - 1 : column - 1 + length]


def compose(sheet_path, lines, text_left, area_top, size, tint=(255, 255, 255), background=None):
    """Draws lines of text the way the console does, for testing the reader.

    lines is a list of (row, column, text); each glyph is tinted and
    alpha-blended over the background (black by default). Returns an RGB
    PIL image of the given (width, height).
    """
    with Image.open(str(sheet_path)) as opened:
        rgba = np.asarray(opened.convert("RGBA")).astype(np.float32) / 255.0
    width, height = size
    if background is None:
        screen = np.zeros((height, width, 3), dtype=np.float32)
    else:
        screen = _as_rgb_array(background).astype(np.float32).copy()
    colour = np.array(tint, dtype=np.float32)
    for row, column, text in lines:
        top = area_top + ROW_PITCH * row
        for i, char in enumerate(text):
            n = ord(char) - FIRST_CODE
            sx, sy = CELL * (n % 16), CELL * (n // 16)
            left = text_left + CELL * (column - 1 + i)
            glyph = rgba[sy : sy + CELL, sx : sx + CELL]
            alpha = glyph[:, :, 3:4]
            source = glyph[:, :, :3] * colour
            target = screen[top : top + CELL, left : left + CELL]
            screen[top : top + CELL, left : left + CELL] = source * alpha + target * (1 - alpha)
    return Image.fromarray(np.clip(np.rint(screen), 0, 255).astype(np.uint8), "RGB")
