"""Draws the status header's two banners and the four compass faces.

data/images/cityBanner.png (640 x 110) lies behind the six header rows;
data/images/cityBannerStatusLine.png (640 x 20) lies over the last of them,
behind the message line. Both keep every pixel inside the text rows dark
(no channel above 44), so the coloured header text stays readable and the
screen can be read back glyph by glyph; only the edges outside the rows
carry the bright trim.

data/images/compass_n.png, _s, _w and _e (128 x 128, clear outside the dial)
show the heading at the top of the dial and the needle pointing north.
"""
import math
import pathlib

import numpy

import common
from pictures import paint

BANNER_SIZE = (640, 110)
STATUS_SIZE = (640, 20)
COMPASS_SIZE = 128
DARK_LIMIT = 44
ROW_TOPS = [1 + 18 * r for r in range(6)]  # header rows in banner pixels

TRIM = (168, 128, 64)
TRIM_DARK = (84, 60, 28)


def text_rows_mask(height, row_tops, row_height=16):
    mask = numpy.zeros(height, dtype=bool)
    for top in row_tops:
        mask[max(top, 0) : top + row_height] = True
    return mask


def panel(width, height, seed, base=(16, 12, 10), row_tops=()):
    """A dark leather-like panel with bright trim only outside the rows."""
    rng = paint.rng_for("banner", seed)
    ys, xs = paint.grid(height, width)
    grain = paint.periodic_noise(rng, height, width, 40.0, 1.6, (1.0, 3.0))
    fine = paint.periodic_noise(rng, height, width, 4.0, 0.8)
    rgb = numpy.zeros((height, width, 3)) + paint.colour(base)
    rgb = rgb * (0.75 + 0.35 * grain[:, :, None] + 0.15 * fine[:, :, None])
    # A faint vignette and a dim inner border line.
    edge = numpy.minimum(numpy.minimum(xs, width - 1 - xs), numpy.minimum(ys, height - 1 - ys))
    rgb = rgb * (0.7 + 0.3 * paint.smoothstep(0.0, 12.0, edge))[:, :, None]
    inner = (edge == 3).astype(float)
    rgb = paint.mix(rgb, (40, 30, 16), inner)
    # Bright trim along the top and bottom edge where no text row lies.
    in_rows = text_rows_mask(height, row_tops)
    for y in (0, height - 1, height - 2):
        if not in_rows[y]:
            shade = TRIM if y in (0, height - 1) else TRIM_DARK
            rgb[y, :, :] = paint.colour(shade) * (0.8 + 0.3 * fine[y, :, None])
    # Whatever lies in a text row is held down to the dark limit.
    rgb = numpy.clip(rgb, 0, 255)
    cap = numpy.where(in_rows[:, None, None], DARK_LIMIT, 255)
    return numpy.minimum(rgb, cap)


def draw_compass(heading):
    """The dial for a facing: heading 0 north, 90 east, 180 south, 270 west.
    The top of the dial shows the heading."""
    size = COMPASS_SIZE
    scale = 4
    big = size * scale
    ys, xs = paint.grid(big, big)
    c = big / 2.0
    dx, dy = xs + 0.5 - c, ys + 0.5 - c
    r = numpy.sqrt(dx * dx + dy * dy) / (size / 2.0 * scale)
    angle = numpy.arctan2(dx, -dy)  # 0 at the top, clockwise
    rgba = numpy.zeros((big, big, 4))
    rng = paint.rng_for("compass")
    grain = paint.periodic_noise(rng, big, big, 60.0, 1.5)
    # Brass bezel, dark face.
    bezel = (r <= 0.98) & (r > 0.84)
    face = r <= 0.84
    ring_light = 0.75 + 0.35 * numpy.cos(angle + 0.8)
    rgba[bezel, :3] = paint.colour((196, 150, 70)) * (ring_light[bezel] * (0.85 + 0.25 * grain[bezel]))[:, None]
    rgba[face, :3] = paint.mix((14, 18, 30), (40, 46, 62), numpy.clip(1.0 - r[face] / 0.84, 0, 1) ** 0.5)
    rgba[(r <= 0.98), 3] = 255.0
    # Tick marks every 15 degrees, longer every 45.
    rel = numpy.degrees(angle) % 360.0
    for step, inner, width, shade in ((15, 0.76, 1.2, (120, 110, 90)), (45, 0.7, 2.0, (200, 180, 130))):
        near = numpy.abs(((rel + step / 2) % step) - step / 2) * (math.pi / 180) * r * size / 2
        tick = (near < width * 0.5) & (r > inner) & (r < 0.83)
        rgba[tick, :3] = shade
    # The rose: north is (heading) degrees anticlockwise of the top.
    def rose(points, rotation):
        out = []
        for a, rr in points:
            t = math.radians(a - rotation)
            out.append((c + math.sin(t) * rr * size / 2 * scale, c - math.cos(t) * rr * size / 2 * scale))
        return out
    mask_long = paint.shape_mask(big, big, lambda d, k: [d.polygon(rose([(a, 0.62), (a + 12, 0.13), (a - 12, 0.13)],
                                                                           heading), fill=255)
                                                            for a in (0, 90, 180, 270)], supersample=1)
    mask_short = paint.shape_mask(big, big, lambda d, k: [d.polygon(rose([(a, 0.42), (a + 14, 0.1), (a - 14, 0.1)],
                                                                            heading), fill=255)
                                                             for a in (45, 135, 225, 315)], supersample=1)
    rgb = rgba[:, :, :3]
    rgb[:] = paint.mix(rgb, (150, 140, 120), mask_short)
    rgb[:] = paint.mix(rgb, (210, 204, 186), mask_long)
    # The needle: red toward north, pale toward south.
    north = paint.shape_mask(big, big, lambda d, k: d.polygon(rose([(0, 0.6), (90, 0.07), (270, 0.07)], heading),
                                                              fill=255), supersample=1)
    south = paint.shape_mask(big, big, lambda d, k: d.polygon(rose([(180, 0.6), (90, 0.07), (270, 0.07)],
                                                                   heading), fill=255), supersample=1)
    rgb[:] = paint.mix(rgb, (214, 40, 34), north)
    rgb[:] = paint.mix(rgb, (226, 222, 210), south)
    hub = r < 0.06
    rgb[hub] = (196, 150, 70)
    small = paint.shrink(rgba, scale)
    # Letters stay upright around the dial, the heading's letter on top.
    for letter, bearing in (("N", 0), ("E", 90), ("S", 180), ("W", 270)):
        t = math.radians(bearing - heading)
        lx = size / 2 + math.sin(t) * size * 0.285
        ly = size / 2 - math.cos(t) * size * 0.285
        ink = (255, 220, 120) if bearing == heading else (200, 196, 180)
        paint.stamp_text(small, letter, int(round(lx - 8)), int(round(ly - 8)), ink, shadow=(0, 0, 0))
    return paint.to_image(small)


# The pictures this generator writes, under data/images/.
BANNER = "cityBanner.png"
STATUS_LINE = "cityBannerStatusLine.png"
COMPASS_FACES = {"compass_n.png": 0, "compass_s.png": 180, "compass_w.png": 270, "compass_e.png": 90}
PICTURES = (BANNER, STATUS_LINE) + tuple(COMPASS_FACES)


def generate(out_dir):
    images = common.ensure_dir(pathlib.Path(out_dir) / "images")
    width, height = BANNER_SIZE
    banner = panel(width, height, "city", row_tops=ROW_TOPS)
    paint.save(images / BANNER, paint.to_image(banner))
    width, height = STATUS_SIZE
    # The status line sits 89 pixels below the banner's top: its row 5 text
    # starts on its second pixel.
    status = panel(width, height, "status", base=(10, 14, 20), row_tops=[1])
    paint.save(images / STATUS_LINE, paint.to_image(status))
    for name, heading in COMPASS_FACES.items():
        paint.save(images / name, draw_compass(heading))
