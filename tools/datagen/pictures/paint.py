"""Drawing helpers shared by the maze picture generators.

Pictures are worked on as float numpy arrays (rows, columns, channels) with
values 0..255, and turned into PIL images only to be saved. Every random
choice comes from a generator seeded by a name (crc32, never Python's
hash(), which changes from run to run), so each picture is the same on
every run.
"""
import io
import zlib

import numpy
from PIL import Image, ImageDraw

import common
import gen_10_fonts

# zlib level 9 can take seconds on a large smooth picture; a low level is
# as stable, costs a little size and keeps a whole data build fast.
PNG_LEVEL = 3


def _keep_freed_memory():
    """The pictures are drawn with thousands of short-lived arrays of a few
    megabytes. glibc hands each such block back to the system when it is
    freed, so every new array pays for fresh pages, which triples the build
    time. Asking it to keep them (where the C library is glibc) changes
    nothing but speed."""
    try:
        import ctypes

        libc = ctypes.CDLL("libc.so.6")
        m_trim_threshold, m_mmap_threshold = -1, -3
        libc.mallopt(m_mmap_threshold, 32 * 1024 * 1024)
        libc.mallopt(m_trim_threshold, 512 * 1024 * 1024)
    except (OSError, AttributeError):
        pass


_keep_freed_memory()


def seed_for(*parts):
    """A 32-bit seed from names and numbers, the same on every run."""
    return zlib.crc32("/".join(str(p) for p in parts).encode("utf-8"))


def rng_for(*parts):
    return numpy.random.default_rng(seed_for(*parts))


def png_bytes(image):
    """PNG with no metadata (no time stamps), so the bytes depend only on
    the pixels."""
    buffer = io.BytesIO()
    image.save(buffer, format="PNG", optimize=False, compress_level=PNG_LEVEL)
    return buffer.getvalue()


def save(path, image):
    """Writes the picture unless the file already holds the same bytes."""
    return common.write_bytes(path, png_bytes(image))


def to_image(pixels):
    """Float RGB or RGBA array (0..255) to a PIL image."""
    data = numpy.clip(numpy.rint(pixels), 0, 255).astype(numpy.uint8)
    mode = "RGBA" if data.shape[2] == 4 else "RGB"
    return Image.fromarray(data, mode)


def from_image(image):
    return numpy.asarray(image, dtype=numpy.float64).copy()


# ---------------------------------------------------------------- colour


def colour(value):
    return numpy.array(value[:3], dtype=numpy.float64)


def mix(a, b, t):
    """Blends colour a toward b by t (numbers, or arrays broadcast)."""
    a = numpy.asarray(a, dtype=numpy.float64)
    b = numpy.asarray(b, dtype=numpy.float64)
    t = numpy.asarray(t, dtype=numpy.float64)
    if t.ndim:
        t = t[..., None]
    return a + (b - a) * t


def blend(base, paint, alpha):
    """Lays paint (a colour or an array) over base with alpha (H x W, 0..1)."""
    a = numpy.clip(alpha, 0.0, 1.0)[:, :, None]
    paint = numpy.asarray(paint, dtype=numpy.float64)
    base[:, :, :3] = base[:, :, :3] * (1.0 - a) + paint[..., :3] * a
    return base


def ramp(t, stops):
    """Colours along a ramp: stops are (position 0..1, colour)."""
    t = numpy.asarray(t, dtype=numpy.float64)
    positions = numpy.array([p for p, _ in stops])
    colours = numpy.array([c[:3] for _, c in stops], dtype=numpy.float64)
    return numpy.stack([numpy.interp(t, positions, colours[:, i]) for i in range(3)], axis=-1)


def vertical_ramp(height, width, stops):
    column = ramp(numpy.linspace(0.0, 1.0, height), stops)
    return numpy.repeat(column[:, None, :], width, axis=1)


def posterize(pixels, levels):
    """Rounds each colour channel to a few levels (the classic look)."""
    step = 255.0 / (levels - 1)
    out = pixels.copy()
    out[:, :, :3] = numpy.rint(out[:, :, :3] / step) * step
    return out


# ---------------------------------------------------------------- noise


_SPECTRA = {}


def _spectrum(height, width, size, beta, stretch):
    key = (height, width, round(size, 3), beta, stretch)
    amplitude = _SPECTRA.get(key)
    if amplitude is None:
        fy = numpy.fft.fftfreq(height)[:, None] * stretch[0]
        fx = numpy.fft.rfftfreq(width)[None, :] * stretch[1]
        k = numpy.sqrt(fx * fx + fy * fy)
        k0 = 1.0 / max(size, 1.0)
        amplitude = 1.0 / numpy.power(numpy.maximum(k, k0), beta / 2.0 + 0.5)
        amplitude[0, 0] = 0.0
        _SPECTRA[key] = amplitude
    return amplitude


def _upsample_wrapped(field, factor, axis):
    """Linear interpolation by an integer factor along one axis, wrapping
    around the far edge."""
    if factor == 1:
        return field
    moved = numpy.moveaxis(field, axis, -1)
    following = numpy.roll(moved, -1, axis=-1)
    t = (numpy.arange(factor) + 0.5) / factor - 0.5
    # Sample i*factor + p lies between source i and i+1 (or i-1 for p < half).
    out = moved[..., :, None] * (1.0 - numpy.abs(t)) + numpy.where(
        t >= 0, following[..., :, None], numpy.roll(moved, 1, axis=-1)[..., :, None]) * numpy.abs(t)
    out = out.reshape(moved.shape[:-1] + (moved.shape[-1] * factor,))
    return numpy.moveaxis(out, -1, axis)


def periodic_noise(rng, height, width, size=32.0, beta=2.0, stretch=(1.0, 1.0)):
    """Fractal noise that wraps around both edges, mostly within 0..1.

    size is the largest feature in pixels; beta the fall-off of the finer
    detail (2 soft clouds, 1 grainy); stretch (y, x) above 1 draws the
    features out that many times along that axis (wood grain, streaks,
    banks of cloud). Broad noise is worked
    out on a coarser grid and smoothly enlarged, which looks the same and
    costs far less.
    """
    fy = fx = 1
    while (size * stretch[0] / (fy * 2) >= 6.0 and height % (fy * 2) == 0 and height // (fy * 2) >= 8
           and beta >= 1.5):
        fy *= 2
    while (size * stretch[1] / (fx * 2) >= 6.0 and width % (fx * 2) == 0 and width // (fx * 2) >= 8
           and beta >= 1.5):
        fx *= 2
    h, w = height // fy, width // fx
    white = rng.standard_normal((h, w))
    amplitude = _spectrum(h, w, size, beta, (stretch[0] / fy, stretch[1] / fx))
    field = numpy.fft.irfft2(numpy.fft.rfft2(white) * amplitude, s=(h, w))
    deviation = field.std()
    if deviation < 1e-12:
        return numpy.full((height, width), 0.5)
    field = _upsample_wrapped(_upsample_wrapped(field, fy, 0), fx, 1)
    return numpy.clip(0.5 + field * (0.22 / deviation), 0.0, 1.0)


def smoothstep(edge0, edge1, x):
    t = numpy.clip((numpy.asarray(x, dtype=numpy.float64) - edge0) / (edge1 - edge0), 0.0, 1.0)
    return t * t * (3.0 - 2.0 * t)


def grid(height, width):
    """Row and column coordinates of every pixel (floats)."""
    ys, xs = numpy.mgrid[0:height, 0:width]
    return ys.astype(numpy.float64), xs.astype(numpy.float64)


def cells_voronoi(rng, height, width, count):
    """Periodic Voronoi cells: (nearest point index, distance to it,
    distance to the second nearest) for every pixel."""
    points = rng.random((count, 2)) * (height, width)
    ys, xs = grid(height, width)
    best = numpy.full((height, width), numpy.inf)
    second = numpy.full((height, width), numpy.inf)
    index = numpy.zeros((height, width), dtype=numpy.int32)
    for n, (py, px) in enumerate(points):
        dy = numpy.abs(ys - py)
        dx = numpy.abs(xs - px)
        dy = numpy.minimum(dy, height - dy)
        dx = numpy.minimum(dx, width - dx)
        d = numpy.sqrt(dx * dx + dy * dy)
        closer = d < best
        second = numpy.where(closer, best, numpy.minimum(second, d))
        index = numpy.where(closer, n, index)
        best = numpy.where(closer, d, best)
    return index, best, second


# ---------------------------------------------------------------- shapes


def shape_mask(height, width, draw, supersample=4):
    """Anti-aliased coverage (0..1) of shapes drawn by draw(ImageDraw, s),
    where s is the factor to multiply every coordinate by."""
    s = supersample
    image = Image.new("L", (width * s, height * s), 0)
    draw(ImageDraw.Draw(image), s)
    if s > 1:
        image = image.resize((width, height), Image.BOX)
    return numpy.asarray(image, dtype=numpy.float64) / 255.0


def ellipse_mask(height, width, cx, cy, rx, ry, soft=1.0):
    ys, xs = grid(height, width)
    d = numpy.sqrt(((xs + 0.5 - cx) / rx) ** 2 + ((ys + 0.5 - cy) / ry) ** 2)
    return 1.0 - smoothstep(1.0 - soft / max(min(rx, ry), 1.0), 1.0, d)


def radial_glow(height, width, cx, cy, radius):
    """1 at the centre falling smoothly to 0 at radius."""
    ys, xs = grid(height, width)
    d = numpy.sqrt((xs - cx) ** 2 + (ys - cy) ** 2) / radius
    return numpy.clip(1.0 - d, 0.0, 1.0) ** 2


def _window(pixels, cx, cy, rx, ry):
    h, w = pixels.shape[:2]
    x0, x1 = max(int(cx - rx) - 1, 0), min(int(cx + rx) + 2, w)
    y0, y1 = max(int(cy - ry) - 1, 0), min(int(cy + ry) + 2, h)
    return x0, x1, y0, y1


def glow_spot(pixels, cx, cy, radius, paint_colour, strength=1.0):
    """In place: a soft round glow, worked out only around its centre."""
    x0, x1, y0, y1 = _window(pixels, cx, cy, radius, radius)
    if x1 <= x0 or y1 <= y0:
        return pixels
    ys, xs = numpy.mgrid[y0:y1, x0:x1]
    d = numpy.sqrt((xs - cx) ** 2 + (ys - cy) ** 2) / radius
    a = (numpy.clip(1.0 - d, 0.0, 1.0) ** 2 * strength)[:, :, None]
    region = pixels[y0:y1, x0:x1, :3]
    region += (colour(paint_colour) - region) * a
    return pixels


def disc_spot(pixels, cx, cy, rx, ry, paint_colour, strength=1.0):
    """In place: a filled ellipse with a soft one-pixel rim."""
    x0, x1, y0, y1 = _window(pixels, cx, cy, rx, ry)
    if x1 <= x0 or y1 <= y0:
        return pixels
    ys, xs = numpy.mgrid[y0:y1, x0:x1]
    d = numpy.sqrt(((xs + 0.5 - cx) / rx) ** 2 + ((ys + 0.5 - cy) / ry) ** 2)
    a = ((1.0 - smoothstep(1.0 - 1.0 / max(min(rx, ry), 1.0), 1.0, d)) * strength)[:, :, None]
    region = pixels[y0:y1, x0:x1, :3]
    region += (colour(paint_colour) - region) * a
    return pixels


def shade_relief(height_map, strength=1.0, light=(-1.0, -1.4)):
    """Light factor around 1 from a height map lit from the upper left,
    with wrap-around slopes so tiling pictures stay seamless."""
    dx = (numpy.roll(height_map, -1, axis=1) - numpy.roll(height_map, 1, axis=1)) * 0.5
    dy = (numpy.roll(height_map, -1, axis=0) - numpy.roll(height_map, 1, axis=0)) * 0.5
    lx, ly = light
    norm = (lx * lx + ly * ly + 1.0) ** 0.5
    nz = 1.0 / numpy.sqrt(dx * dx + dy * dy + 1.0)
    lit = (-dx * lx - dy * ly + 1.0) * nz / norm
    flat = 1.0 / norm
    return 1.0 + strength * (lit - flat) / flat


# ---------------------------------------------------------------- text

_GLYPHS = None


def glyphs():
    global _GLYPHS
    if _GLYPHS is None:
        _GLYPHS = gen_10_fonts.load_design()
    return _GLYPHS


def text_mask(text, smooth=True):
    """Coverage (0..1) of a text in the game's own font: 16 pixels high,
    16 per character, the smooth style rounding the diagonals."""
    cells = []
    for ch in text:
        glyph = glyphs()[ord(ch) if 32 <= ord(ch) <= 127 else 63]
        if smooth:
            cells.append(gen_10_fonts.smooth_cell(glyph) / 255.0)
        else:
            cells.append(gen_10_fonts.plain_cell(glyph) / 255.0)
    if not cells:
        return numpy.zeros((16, 0))
    return numpy.concatenate(cells, axis=1)


def scaled_text_mask(text, scale, smooth=True):
    """The text enlarged by an integer scale (from the 16-pixel cells)."""
    mask = text_mask(text, smooth)
    if scale == 1:
        return mask
    return numpy.kron(mask, numpy.ones((scale, scale)))


def half_text_mask(text):
    """The text at 8 pixels a character (the 16-pixel smooth cells halved)."""
    mask = text_mask(text, smooth=True)
    h, w = mask.shape
    return mask.reshape(h // 2, 2, w // 2, 2).mean(axis=(1, 3))


def stamp(pixels, mask, x, y, paint, opacity=1.0):
    """Lays a colour through a mask at (x, y), clipped to the picture."""
    h, w = mask.shape
    H, W = pixels.shape[:2]
    x0, y0 = max(int(x), 0), max(int(y), 0)
    x1, y1 = min(int(x) + w, W), min(int(y) + h, H)
    if x1 <= x0 or y1 <= y0:
        return pixels
    sub = mask[y0 - int(y) : y1 - int(y), x0 - int(x) : x1 - int(x)] * opacity
    region = pixels[y0:y1, x0:x1]
    a = sub[:, :, None]
    region[:, :, :3] = region[:, :, :3] * (1.0 - a) + colour(paint) * a
    if pixels.shape[2] == 4:
        region[:, :, 3] = numpy.maximum(region[:, :, 3], sub * 255.0)
    return pixels


def stamp_text(pixels, text, x, y, paint, scale=1, shadow=None, smooth=True, centre=False):
    mask = scaled_text_mask(text, scale, smooth)
    if centre:
        x = x - mask.shape[1] // 2
    if shadow is not None:
        stamp(pixels, mask, x + scale, y + scale, shadow)
    return stamp(pixels, mask, x, y, paint)


def shrink(pixels, factor):
    """Box-averages factor x factor blocks (colour weighted by alpha when
    there is an alpha channel, so transparent pixels do not darken edges)."""
    h, w, c = pixels.shape
    blocks = pixels.reshape(h // factor, factor, w // factor, factor, c)
    if c == 4:
        alpha = blocks[..., 3:4]
        weight = alpha.sum(axis=(1, 3))
        rgb = (blocks[..., :3] * alpha).sum(axis=(1, 3))
        out = numpy.empty((h // factor, w // factor, 4))
        out[..., :3] = numpy.where(weight > 0, rgb / numpy.maximum(weight, 1e-9), 0.0)
        out[..., 3] = alpha.mean(axis=(1, 3))[..., 0]
        return out
    return blocks.mean(axis=(1, 3))


def enlarge(pixels, factor):
    """Each pixel becomes a factor x factor block (crisp pixel art)."""
    return numpy.repeat(numpy.repeat(pixels, factor, axis=0), factor, axis=1)


def contact_sheet(images, columns, scale=1, gap=4, background=(40, 40, 48)):
    """One PIL image showing several pictures side by side (for review)."""
    images = [im.convert("RGBA") for im in images]
    cell_w = max(im.width for im in images) * scale
    cell_h = max(im.height for im in images) * scale
    rows = (len(images) + columns - 1) // columns
    sheet = Image.new("RGBA", (columns * (cell_w + gap) + gap, rows * (cell_h + gap) + gap), background + (255,))
    for n, im in enumerate(images):
        if scale != 1:
            im = im.resize((im.width * scale, im.height * scale), Image.NEAREST)
        x = gap + (n % columns) * (cell_w + gap)
        y = gap + (n // columns) * (cell_h + gap)
        sheet.alpha_composite(im, (x, y))
    return sheet
