"""Draws the title logo, data/images/logo640x240.png.

A night sky with stars and a moon over distant hills and a walled city with
towers and a lit gate, and the title in our own console font, enlarged and
smoothed. Everything is drawn from a fixed seed, so every run gives the same
bytes. The bottom rows and the side margins stay pure black: the main menu's
text rows start right below the logo.
"""
import math
import pathlib
import random

import numpy
from PIL import Image, ImageDraw, ImageFilter

import common
import gen_10_fonts

WIDTH = 640
HEIGHT = 240
BLACK_BOTTOM_ROWS = 30
BLACK_SIDE_COLUMNS = 8
TITLE = "Quorvane Z"
SEED = 20240613

HORIZON = 168  # where the hills meet the sky
WALL_TOP = 182  # top of the city wall, below the crenels
GROUND = HEIGHT - BLACK_BOTTOM_ROWS

SILHOUETTE = (10, 9, 20)
SILHOUETTE_RIM = (34, 32, 58)  # moonlit top edge of the wall and towers
WINDOW_LIGHT = (255, 196, 92)


def vertical_gradient(height, width, stops):
    """RGB float array whose rows blend through (position 0..1, colour) stops."""
    positions = numpy.array([p for p, _ in stops])
    colours = numpy.array([c for _, c in stops], dtype=numpy.float64)
    t = numpy.linspace(0.0, 1.0, height)
    column = numpy.stack([numpy.interp(t, positions, colours[:, i]) for i in range(3)], axis=1)
    return numpy.repeat(column[:, None, :], width, axis=1)


def blend(base, colour, alpha):
    """base (H x W x 3 float) toward colour by alpha (H x W, 0..1)."""
    a = numpy.clip(alpha, 0.0, 1.0)[:, :, None]
    return base * (1.0 - a) + numpy.array(colour, dtype=numpy.float64) * a


def draw_sky(rng):
    sky = vertical_gradient(
        HEIGHT,
        WIDTH,
        [(0.0, (4, 6, 22)), (0.45, (16, 18, 52)), (0.7, (54, 36, 82)), (1.0, (96, 52, 70))],
    )
    ys, xs = numpy.mgrid[0:HEIGHT, 0:WIDTH].astype(numpy.float64)
    # Warm haze over the city, strongest above the gate.
    haze = numpy.exp(-(((xs - WIDTH / 2) / 190.0) ** 2) - (((ys - HORIZON) / 55.0) ** 2))
    sky = blend(sky, (150, 82, 60), 0.45 * haze)

    stars = numpy.zeros((HEIGHT, WIDTH))
    for _ in range(260):
        x = rng.randrange(BLACK_SIDE_COLUMNS, WIDTH - BLACK_SIDE_COLUMNS)
        y = int(HORIZON * rng.random() ** 1.4)
        brightness = 0.25 + 0.75 * rng.random() ** 2
        stars[y, x] = max(stars[y, x], brightness)
        if brightness > 0.85:  # the brightest get a small cross
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                if 0 <= y + dy < HEIGHT and 0 <= x + dx < WIDTH:
                    stars[y + dy, x + dx] = max(stars[y + dy, x + dx], brightness * 0.4)
    fade = numpy.clip((HORIZON - ys) / 60.0, 0.0, 1.0)  # stars drown in the haze
    sky = blend(sky, (235, 235, 255), stars * fade)

    # Moon with a soft halo and a few darker seas.
    mx, my, radius = 552.0, 122.0, 27.0
    distance = numpy.hypot(xs - mx, ys - my)
    halo = numpy.exp(-(((distance - radius) / 26.0) ** 2)) * (distance > radius)
    sky = blend(sky, (120, 120, 160), 0.5 * halo)
    disc = numpy.clip(radius + 0.5 - distance, 0.0, 1.0)
    moon = vertical_gradient(HEIGHT, WIDTH, [(0.0, (250, 246, 222)), (1.0, (200, 196, 176))])
    for cx, cy, r in ((-7, -6, 6.0), (6, 3, 8.0), (-4, 10, 4.0), (9, -9, 3.0)):
        sea = numpy.clip(r + 0.5 - numpy.hypot(xs - mx - cx, ys - my - cy), 0.0, 1.0)
        moon = blend(moon, (178, 174, 158), sea * 0.5)
    return sky * (1.0 - disc[:, :, None]) + moon * disc[:, :, None]


def hill_line(rng, base, amplitude, waves):
    """Heights of a ridge: a few sine waves with seeded phases."""
    xs = numpy.arange(WIDTH, dtype=numpy.float64)
    line = numpy.full(WIDTH, float(base))
    for _ in range(waves):
        period = rng.uniform(60.0, 260.0)
        phase = rng.uniform(0.0, 2.0 * math.pi)
        line += amplitude * rng.uniform(0.3, 1.0) * numpy.sin(2.0 * math.pi * xs / period + phase)
    return line


def draw_hills(picture, rng):
    ys = numpy.arange(HEIGHT, dtype=numpy.float64)[:, None]
    ridges = ((HORIZON - 14, 7.0, (38, 30, 68)), (HORIZON - 2, 5.0, (24, 20, 46)))
    for base, amplitude, colour in ridges:
        ridge = hill_line(rng, base, amplitude, 4)[None, :]
        picture = blend(picture, colour, numpy.clip(ys - ridge + 0.5, 0.0, 1.0))
    return picture


def crenels(draw, left, right, top, merlon=6, gap=5, height=5, colour=SILHOUETTE):
    """Merlons standing on the line y = top from x = left to right."""
    x = left
    while x + merlon <= right:
        draw.rectangle([x, top - height, x + merlon - 1, top], fill=colour)
        x += merlon + gap


def draw_city(picture, rng):
    image = Image.fromarray(numpy.rint(picture).astype(numpy.uint8), "RGB")
    draw = ImageDraw.Draw(image)
    centre = WIDTH // 2

    # Towers behind the wall: (centre x, width, top, roof) from left to right.
    towers = []
    x = 30
    while x < WIDTH - 30:
        if abs(x - centre) > 70:
            width = rng.randrange(22, 38)
            top = rng.randrange(120, 156)
            towers.append((x, width, top, rng.choice(("cone", "crenel", "cone", "dome"))))
        x += rng.randrange(48, 76)
    # The gatehouse: two tall towers flanking the gate.
    towers += [(centre - 46, 40, 106, "cone"), (centre + 46, 40, 106, "cone")]

    for tx, width, top, roof in towers:
        left, right = tx - width // 2, tx + width // 2
        draw.rectangle([left, top, right, GROUND], fill=SILHOUETTE)
        draw.line([left, top, right, top], fill=SILHOUETTE_RIM)
        if roof == "cone":
            peak = top - int(width * 1.1)
            draw.polygon([(left - 3, top), (tx, peak), (right + 3, top)], fill=SILHOUETTE)
            draw.line([(tx, peak), (tx, peak - 8)], fill=SILHOUETTE)  # spire
            draw.line([(tx, peak), (right + 3, top)], fill=SILHOUETTE_RIM)
        elif roof == "dome":
            box = [left, top - width // 2, right, top + width // 2]
            draw.pieslice(box, 180, 360, fill=SILHOUETTE)
            draw.arc(box, 270, 330, fill=SILHOUETTE_RIM)
        else:
            crenels(draw, left, right + 1, top - 1, merlon=5, gap=4, height=5)
        # Lit windows, a few per tower.
        for _ in range(rng.randrange(1, 4)):
            wx = rng.randrange(left + 4, max(left + 5, right - 6))
            wy = rng.randrange(top + 8, WALL_TOP - 6)
            draw.rectangle([wx, wy, wx + 2, wy + 4], fill=WINDOW_LIGHT)

    # The wall in front, with its walkway crenels and a moonlit rim.
    draw.rectangle([0, WALL_TOP, WIDTH - 1, GROUND], fill=SILHOUETTE)
    crenels(draw, 0, WIDTH, WALL_TOP - 1, merlon=7, gap=6, height=6)
    draw.line([0, WALL_TOP, WIDTH - 1, WALL_TOP], fill=SILHOUETTE_RIM)

    # The gate: an arch of warm light with the portcullis bars across it.
    gate_left, gate_right, gate_top = centre - 20, centre + 20, 150
    glow = Image.new("L", (WIDTH, HEIGHT), 0)
    ImageDraw.Draw(glow).ellipse([centre - 70, gate_top - 30, centre + 70, GROUND + 40], fill=55)
    glow = glow.filter(ImageFilter.GaussianBlur(18))
    image = Image.composite(Image.new("RGB", image.size, (255, 150, 60)), image, glow)
    draw = ImageDraw.Draw(image)
    gate_width = gate_right - gate_left + 1
    light = vertical_gradient(
        GROUND - gate_top + 1, gate_width, [(0.0, (255, 226, 140)), (1.0, (214, 98, 28))]
    )
    frame = Image.new("RGB", image.size)
    light_image = Image.fromarray(numpy.rint(light).astype(numpy.uint8), "RGB")
    frame.paste(light_image, (gate_left, gate_top))
    arch = Image.new("L", (WIDTH, HEIGHT), 0)
    arch_draw = ImageDraw.Draw(arch)
    arch_draw.pieslice([gate_left, gate_top, gate_right, gate_top + gate_width], 180, 360, fill=255)
    arch_draw.rectangle([gate_left, gate_top + gate_width // 2, gate_right, GROUND], fill=255)
    image = Image.composite(frame, image, arch)
    draw = ImageDraw.Draw(image)
    for bx in range(gate_left + 5, gate_right, 7):
        draw.line([bx, gate_top, bx, GROUND], fill=SILHOUETTE)
    for by in range(gate_top + 24, GROUND, 9):
        draw.line([gate_left, by, gate_right, by], fill=SILHOUETTE)
    return numpy.asarray(image).astype(numpy.float64)


def title_mask(scale):
    """Coverage (0..1) of the title in the console glyphs, scale pixels per
    design pixel, each glyph smoothed with Scale2x and anti-aliased."""
    glyphs = gen_10_fonts.load_design()
    pieces = []
    for char in TITLE:
        glyph = glyphs[ord(char)]
        lit_columns = numpy.flatnonzero(glyph.any(axis=0))
        if lit_columns.size == 0:
            pieces.append(numpy.zeros((gen_10_fonts.DESIGN_SIZE, 3), dtype=bool))
            continue
        pieces.append(glyph[:, lit_columns[0] : lit_columns[-1] + 1])
        pieces.append(numpy.zeros((gen_10_fonts.DESIGN_SIZE, 1), dtype=bool))
    if scale < 1 or scale & (scale - 1):
        raise common.DataError("title scale %d is not a power of two" % scale)
    fine = numpy.concatenate(pieces[:-1], axis=1)
    for _ in range(scale.bit_length()):  # up to twice the scale, then halved
        fine = common.scale2x(fine)
    return common.box_shrink(fine, 2)


def draw_title(picture):
    scale = 8
    mask = title_mask(scale)
    rows = numpy.flatnonzero(mask.any(axis=1))
    mask = mask[rows[0] : rows[-1] + 1]
    height, width = mask.shape
    left = (WIDTH - width) // 2
    top = 26
    full = numpy.zeros((HEIGHT, WIDTH))
    full[top : top + height, left : left + width] = mask
    mask_image = Image.fromarray(numpy.rint(full * 255).astype(numpy.uint8), "L")

    def spread(grow, blur=0):
        grown = mask_image.filter(ImageFilter.MaxFilter(grow))
        if blur:
            grown = grown.filter(ImageFilter.GaussianBlur(blur))
        return numpy.asarray(grown) / 255.0

    picture = blend(picture, (255, 170, 70), 0.45 * spread(9, 10))
    shadow = numpy.roll(numpy.roll(spread(5, 2), 5, axis=0), 4, axis=1)
    picture = blend(picture, (0, 0, 0), 0.8 * shadow)
    outline = spread(7)
    picture = blend(picture, (44, 16, 6), outline)

    gold = numpy.zeros((HEIGHT, WIDTH, 3))
    gold_stops = [
        (0.0, (255, 250, 200)),
        (0.45, (250, 204, 90)),
        (0.55, (222, 150, 40)),
        (1.0, (150, 70, 20)),
    ]
    gold[top : top + height] = vertical_gradient(height, WIDTH, gold_stops)
    return picture * (1.0 - full[:, :, None]) + gold * full[:, :, None]


def black_margins(picture):
    picture[GROUND:, :] = 0
    picture[:, :BLACK_SIDE_COLUMNS] = 0
    picture[:, WIDTH - BLACK_SIDE_COLUMNS :] = 0
    return picture


def make_logo():
    rng = random.Random(SEED)
    picture = draw_sky(rng)
    picture = draw_hills(picture, rng)
    picture = draw_city(picture, rng)
    picture = draw_title(picture)
    picture = black_margins(picture)
    pixels = numpy.clip(numpy.rint(picture), 0, 255).astype(numpy.uint8)
    return Image.fromarray(pixels, "RGB").convert("RGBA")


def check_logo(logo):
    pixels = numpy.asarray(logo)
    if logo.size != (WIDTH, HEIGHT):
        raise common.DataError("logo: size %s, wants %dx%d" % (logo.size, WIDTH, HEIGHT))
    if (pixels[:, :, 3] != 255).any():
        raise common.DataError("logo: not wholly opaque")
    for name, area in (
        ("bottom rows", pixels[GROUND:]),
        ("left columns", pixels[:, :BLACK_SIDE_COLUMNS]),
        ("right columns", pixels[:, WIDTH - BLACK_SIDE_COLUMNS :]),
    ):
        if area[:, :, :3].any():
            raise common.DataError("logo: the %s are not pure black" % name)


# The pictures this generator writes, under data/images/.
PICTURES = ("logo640x240.png",)


def generate(out_dir):
    images = common.ensure_dir(pathlib.Path(out_dir) / "images")
    logo = make_logo()
    check_logo(logo)
    common.write_png(images / PICTURES[0], logo)
