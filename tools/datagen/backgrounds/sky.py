"""The City's sky for every daylight phase and facing.

A sky is lit by its phase: night, six half-hour twilight steps (each used
at dawn and again at dusk, so the glow sits low in both east and west) and
day. What a facing shows (the clouds, the roofs and towers on the horizon,
the stars) is drawn once per facing and only relit for each phase, so a
turn always shows the same skyline.

A picture is drawn at any size with its horizon on a given row: the new
pictures (1024 x 384) fill the upper half of the view and end at the
horizon; the classic ones (360 x 190) fill the whole view, the street
below the horizon included, since the classic City has no floor of its own.
"""
import math

import numpy

from pictures import paint

FACINGS = ("east", "south", "north", "west")

# Light of each phase: 0 is full night, 1 full day.
PHASE_LIGHT = {1: 0.0, 2: 1 / 7, 3: 2 / 7, 4: 3 / 7, 5: 4 / 7, 6: 5 / 7, 7: 6 / 7, 0: 1.0}

NIGHT_ZENITH, NIGHT_HORIZON = (4, 6, 20), (20, 26, 56)
DAY_ZENITH, DAY_HORIZON = (52, 112, 204), (168, 204, 236)


def sky_colours(light, facing):
    """(zenith, horizon, glow) colours for a phase's light and a facing."""
    if light >= 1.0:
        return DAY_ZENITH, DAY_HORIZON, (255, 250, 230)
    if light <= 0.0:
        return NIGHT_ZENITH, NIGHT_HORIZON, NIGHT_HORIZON
    # Twilight: deep blue to pale blue overhead, violet and rose to gold low.
    zenith = paint.ramp(light, [(0.0, NIGHT_ZENITH), (0.3, (16, 20, 58)), (0.6, (44, 70, 130)),
                                (1.0, DAY_ZENITH)])
    horizon = paint.ramp(light, [(0.0, NIGHT_HORIZON), (0.2, (70, 44, 86)), (0.45, (160, 86, 92)),
                                 (0.7, (226, 150, 110)), (0.9, (236, 200, 160)), (1.0, DAY_HORIZON)])
    glow = paint.ramp(light, [(0.0, (90, 40, 60)), (0.3, (220, 90, 50)), (0.6, (255, 150, 60)),
                              (1.0, (255, 220, 150))])
    if facing in ("north", "south"):
        horizon = paint.mix(horizon, zenith, 0.25)
    return tuple(zenith), tuple(horizon), tuple(glow)


class Facing:
    """The parts of one facing's picture that do not change with the phase."""

    def __init__(self, facing, width, height, horizon):
        self.facing = facing
        self.w, self.h, self.horizon = width, height, horizon
        rng = paint.rng_for("sky", facing, width)
        self.rng = rng
        sky_h = horizon
        self.ys, self.xs = paint.grid(height, width)
        self.up = numpy.clip(1.0 - self.ys / max(sky_h, 1), 0.0, 1.0)  # 1 at the top, 0 at the horizon
        # Clouds: broad soft noise, stretched sideways, kept off the zenith
        # and the horizon; lit from above, so each cloud's top is bright.
        c1 = paint.periodic_noise(rng, height, width, width * 0.22, 2.4, (1.0, 2.4))
        c2 = paint.periodic_noise(rng, height, width, width * 0.05, 1.8, (1.0, 2.0))
        field = 0.75 * c1 + 0.25 * c2
        band = paint.smoothstep(0.08, 0.4, self.up) * paint.smoothstep(1.0, 0.55, self.up)
        self.cloud = paint.smoothstep(0.56, 0.74, field) * band
        step = max(2, height // 60)
        self.cloud_shade = numpy.clip(0.55 + (field - numpy.roll(field, -step, axis=0)) * 9.0, 0.0, 1.0)
        self.street = c2
        # Stars: sparse points, a few brighter.
        stars = numpy.zeros((height, width))
        count = int(width * sky_h / 900)
        sx = rng.integers(0, width, count)
        sy = rng.integers(0, max(sky_h - 8, 1), count)
        bright = rng.random(count) ** 3
        stars[sy, sx] = 0.35 + 0.65 * bright
        self.stars = stars * paint.smoothstep(0.0, 0.25, self.up)
        self.skyline, self.windows = self.draw_skyline(rng)

    def draw_skyline(self, rng):
        """Roofs, towers and spires along the horizon, and their windows.
        Lengths are in the new picture's pixels: ux across, uy up (the new
        pictures are shown squeezed in height, so their shapes are drawn
        taller)."""
        w, horizon = self.w, self.horizon
        ux = w / 1024.0
        uy = horizon / 384.0 * 1.4
        shapes = []
        x = -rng.random() * 40 * ux
        kinds = ["roof", "roof", "roof", "tower", "spire", "dome"]
        if self.facing == "north":
            kinds = ["roof", "tower", "tower", "spire"]
        while x < w:
            kind = kinds[int(rng.integers(0, len(kinds)))]
            width = (30 + rng.random() * 60) * ux
            height = (14 + rng.random() * 26) * uy
            if kind == "tower":
                width *= 0.45
                height *= 2.0
            if kind == "spire":
                width *= 0.35
                height *= 2.8
            shapes.append((kind, x, width, height))
            x += width * (0.7 + rng.random() * 0.5)
        # A landmark per facing: a castle keep east, a great dome south,
        # twin spires north, a lone watchtower west.
        landmark, where = {"east": ("keep", 0.62), "south": ("bigdome", 0.4), "north": ("twin", 0.55),
                           "west": ("tower", 0.3)}[self.facing]
        cx = w * where

        def X(v):
            return cx + v * ux

        def Y(v):
            return horizon - v * uy

        def draw(d, k):
            def rect(x0, y0, x1, y1):
                d.rectangle([x0 * k, y0 * k, x1 * k, y1 * k], fill=255)

            def poly(points):
                d.polygon([(px * k, py * k) for px, py in points], fill=255)
            for kind, x0, width, height in shapes:
                top = horizon - height
                if kind == "roof":
                    body = height * 0.55
                    rect(x0, horizon - body, x0 + width, horizon)
                    poly([(x0, horizon - body), (x0 + width / 2, top), (x0 + width, horizon - body)])
                elif kind == "tower":
                    rect(x0, top, x0 + width, horizon)
                    for i in range(3):
                        bx = x0 + i * width / 3
                        rect(bx, top - 3 * uy, bx + width / 6, top)
                elif kind == "spire":
                    rect(x0, top + height * 0.45, x0 + width, horizon)
                    poly([(x0, top + height * 0.45), (x0 + width / 2, top), (x0 + width, top + height * 0.45)])
                else:
                    rect(x0, horizon - height * 0.5, x0 + width, horizon)
                    d.ellipse([x0 * k, (horizon - height) * k, (x0 + width) * k, (horizon - height * 0.1) * k],
                              fill=255)
            if landmark == "keep":
                rect(X(-50), Y(60), X(50), horizon)
                for i in range(5):
                    rect(X(-50 + i * 22), Y(66), X(-38 + i * 22), horizon)
                for tx in (-70, 60):
                    rect(X(tx), Y(80), X(tx + 18), horizon)
                    poly([(X(tx - 4), Y(80)), (X(tx + 9), Y(100)), (X(tx + 22), Y(80))])
            elif landmark == "bigdome":
                rect(X(-60), Y(40), X(60), horizon)
                d.ellipse([X(-48) * k, Y(74) * k, X(48) * k, Y(14) * k], fill=255)
                rect(X(-3), Y(86), X(3), Y(66))
            elif landmark == "twin":
                for tx in (-40, 24):
                    rect(X(tx), Y(66), X(tx + 16), horizon)
                    poly([(X(tx), Y(66)), (X(tx + 8), Y(112)), (X(tx + 16), Y(66))])
                rect(X(-30), Y(40), X(30), horizon)
            else:
                poly([(X(-16), horizon), (X(-10), Y(72)), (X(10), Y(72)), (X(16), horizon)])
                poly([(X(-16), Y(72)), (X(0), Y(90)), (X(16), Y(72))])
        skyline = paint.shape_mask(self.h, self.w, draw, supersample=2)
        # Windows: small lit squares inside the silhouette.
        windows = numpy.zeros((self.h, self.w))
        count = int(w / (5 * ux))
        wx = rng.integers(0, w, count)
        wy = (horizon - rng.random(count) * 50 * uy).astype(int)
        size_x = max(1, int(round(2 * ux)))
        size_y = max(1, int(round(2 * uy)))
        for x, y in zip(wx, wy):
            if 0 <= y and y + size_y < self.h and x + size_x < w and skyline[y, x] > 0.9 \
                    and skyline[y + size_y, x + size_x] > 0.9 and y + size_y < horizon - 1:
                windows[y : y + size_y, x : x + size_x] = 1.0
        return skyline, windows


def ground(f, light):
    """The street below the horizon (classic pictures only): paving in
    perspective, lit by the phase."""
    below = f.ys - f.horizon + 0.5
    rows = f.h - f.horizon
    depth = rows * 0.6 / numpy.maximum(below, 0.5)  # distance along the street
    across = (f.xs - f.w / 2.0) * depth / (rows * 0.6)
    joint_z = numpy.abs(((depth * 2.0) % 1.0) - 0.5)
    offset = numpy.floor(depth * 2.0) * 0.5
    joint_x = numpy.abs(((across * 2.0 + offset) % 1.0) - 0.5)
    fade = numpy.clip(below / rows, 0.0, 1.0)
    width = 0.04 / numpy.maximum(fade, 0.05)
    joints = numpy.maximum(paint.smoothstep(0.5 - width, 0.5, joint_z),
                           paint.smoothstep(0.5 - width * 1.2, 0.5, joint_x))
    day = paint.mix((40, 40, 48), (150, 140, 124), light)
    stone = paint.mix(paint.colour(day) * 0.55, day, fade)
    rgb = stone * (0.9 + 0.2 * f.street[:, :, None]) * (1.0 - 0.35 * joints * fade)[:, :, None]
    return rgb


def render(facing_parts, phase):
    f = facing_parts
    light = PHASE_LIGHT[phase]
    zenith, horizon_colour, glow = sky_colours(light, f.facing)
    t = numpy.clip(1.0 - f.up, 0.0, 1.0) ** 1.6
    rgb = paint.mix(zenith, horizon_colour, t)
    # Twilight glow low in the east and west, the sun's side at dawn and dusk.
    if 0.0 < light < 1.0:
        strength = {"east": 1.0, "west": 1.0, "south": 0.45, "north": 0.3}[f.facing]
        centre = f.w * (0.55 if f.facing == "east" else 0.45)
        spread = numpy.exp(-(((f.xs - centre) / (f.w * 0.45)) ** 2))
        if f.facing in ("north", "south"):
            spread = numpy.full_like(f.xs, 0.6)
        low = numpy.clip(1.0 - f.up, 0.0, 1.0) ** 3
        amount = strength * low * spread * (0.35 + 0.65 * math.sin(light * math.pi))
        rgb = paint.mix(rgb, glow, numpy.clip(amount, 0.0, 1.0))
    # Sun by day, moon by night, both in the southern sky.
    if f.facing == "south":
        if light >= 1.0:
            cx, cy, r = f.w * 0.62, f.horizon * 0.3, f.horizon * 0.07
            paint.glow_spot(rgb, cx, cy, r * 6.0, (255, 250, 230), 0.55)
            paint.disc_spot(rgb, cx, cy, r, r, (255, 252, 236))
        elif light <= 0.0:
            cx, cy, r = f.w * 0.3, f.horizon * 0.28, f.horizon * 0.06
            paint.glow_spot(rgb, cx, cy, r * 5.0, (90, 100, 130), 0.4)
            # A crescent: the disc, then the dark sky laid over most of it.
            paint.disc_spot(rgb, cx, cy, r, r, (236, 232, 206))
            paint.disc_spot(rgb, cx + r * 0.45, cy - r * 0.2, r * 0.85, r * 0.85, zenith)
    # Stars fade out as the light grows.
    star_light = numpy.clip(1.0 - light * 2.2, 0.0, 1.0)
    if star_light > 0:
        rgb = paint.mix(rgb, (240, 240, 255), f.stars * star_light * (1.0 - f.cloud))
    # Clouds: white by day, lit warm from below at twilight, dim at night.
    top_colour = paint.mix((46, 50, 74), (250, 250, 252), light)
    under_colour = paint.mix((26, 28, 46), paint.mix(glow, (176, 184, 200), light ** 2), min(1.0, light * 1.4))
    cloud_rgb = paint.mix(under_colour, top_colour, f.cloud_shade)
    rgb = paint.mix(rgb, cloud_rgb, f.cloud * (0.55 + 0.4 * light))
    # The skyline: a silhouette hazed toward the horizon colour by day.
    building = paint.mix((10, 10, 18), paint.mix(horizon_colour, (60, 64, 80), 0.55), light * 0.85)
    rgb = paint.mix(rgb, building, f.skyline)
    lamps = numpy.clip(1.0 - light * 1.6, 0.0, 1.0)
    if lamps > 0:
        rgb = paint.mix(rgb, (255, 200, 100), f.windows * lamps)
    if f.horizon < f.h:
        below = (f.ys >= f.horizon)[:, :, None]
        rgb = numpy.where(below, ground(f, light), rgb)
    return rgb
