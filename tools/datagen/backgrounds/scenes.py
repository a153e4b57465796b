"""Scenery behind the maze where a zone names a background: caverns,
vaults, woods, the arena, and a few spare views.

Each scene draws at any size with its horizon on a given row (the bottom
row for the new pictures, the middle for the classic ones, which also show
the ground below). Lengths are given in the new picture's pixels and
scaled with ux across and uy up.
"""
import math

import numpy

from pictures import paint


class Frame:
    def __init__(self, width, height, horizon, rng):
        self.w, self.h, self.horizon = width, height, horizon
        self.rng = rng
        self.ux = width / 1024.0
        self.uy = horizon / 384.0 * 1.4
        self.ys, self.xs = paint.grid(height, width)
        self.up = numpy.clip(1.0 - self.ys / max(horizon, 1), 0.0, 1.0)

    def noise(self, size, beta=2.0, stretch=(1.0, 1.0)):
        return paint.periodic_noise(self.rng, self.h, self.w, size * self.ux, beta, stretch)

    def mask(self, draw):
        return paint.shape_mask(self.h, self.w, draw, supersample=2)

    def sky(self, stops):
        """Gradient from the top (position 0) to the horizon (1)."""
        return paint.ramp(1.0 - self.up, stops)

    def ground(self, rgb, far, near, texture=0.15):
        """Below the horizon (classic pictures): ground darkening toward the
        viewer's feet or lit, as the colours say."""
        if self.horizon >= self.h:
            return rgb
        below = numpy.clip((self.ys - self.horizon) / max(self.h - self.horizon, 1), 0.0, 1.0)
        n = self.noise(120, 1.8, (1.0, 2.5))
        ground = paint.mix(far, near, below ** 0.7) * (1.0 - texture + 2 * texture * n[:, :, None])
        return numpy.where((self.ys >= self.horizon)[:, :, None], ground, rgb)


def stalactites(f, count, length, rng, from_top=True):
    """A drawing of rock spikes hanging from the top (or rising from the
    horizon)."""
    def draw(d, k):
        for _ in range(count):
            x = rng.random() * f.w
            wdt = (8 + rng.random() * 26) * f.ux
            ln = length * (0.3 + rng.random()) * f.uy
            if from_top:
                d.polygon([((x - wdt) * k, 0), ((x + wdt) * k, 0), ((x + wdt * 0.1) * k, ln * k)], fill=255)
            else:
                base = f.horizon
                d.polygon([((x - wdt) * k, base * k), ((x + wdt) * k, base * k), ((x - wdt * 0.1) * k,
                           (base - ln) * k)], fill=255)
    return draw


def rock_ceiling(f, base, depth=0.55):
    """Rough rock over the top of the picture, fading into darkness."""
    n = f.noise(160, 2.0)
    n2 = f.noise(30, 1.5)
    rock = paint.colour(base) * (0.5 + 0.7 * (0.7 * n + 0.3 * n2))[:, :, None]
    fade = paint.smoothstep(1.0 - depth, 1.0, f.up)
    return rock * fade[:, :, None]


def cave_dark(f):
    rgb = rock_ceiling(f, (70, 66, 72), 0.7)
    m = f.mask(stalactites(f, 26, 110, f.rng))
    rgb = paint.mix(rgb, (24, 22, 26), m * paint.smoothstep(0.2, 0.9, f.up))
    rgb = paint.mix(rgb, (30, 40, 60), (1.0 - f.up) ** 6 * 0.3)
    return f.ground(rgb, (10, 10, 14), (40, 38, 40))


def vault_gloom(f):
    rgb = numpy.zeros((f.h, f.w, 3)) + 6.0
    centre = f.w / 2.0
    for i in range(7):
        scale = 0.82 ** i
        half = f.w * 0.46 * scale
        top = f.horizon - 300 * f.uy * scale
        thick = 26 * f.ux * scale
        light = 0.9 * 0.72 ** i

        def draw(d, k, half=half, top=top, thick=thick):
            d.ellipse([(centre - half) * k, top * k, (centre + half) * k, (2 * f.horizon - top) * k],
                      outline=255, width=max(1, int(thick * k)))
        ring = f.mask(draw) * (f.ys < f.horizon + 1)
        n = f.noise(40, 1.6)
        stone = paint.colour((96, 84, 72)) * light * (0.7 + 0.5 * n[:, :, None])
        rgb = paint.mix(rgb, stone, ring)
    glow = paint.radial_glow(f.h, f.w, centre, f.horizon, f.w * 0.22)
    rgb = paint.mix(rgb, (60, 44, 30), glow * 0.5)
    return f.ground(rgb, (20, 16, 14), (56, 48, 40))


def woods_dusk(f):
    rgb = f.sky([(0.0, (22, 22, 52)), (0.6, (92, 60, 96)), (1.0, (214, 120, 80))])
    stars = (f.rng.random((f.h, f.w)) > 0.9985) * paint.smoothstep(0.5, 0.9, f.up)
    rgb = paint.mix(rgb, (255, 240, 220), stars * 0.8)
    rng = f.rng

    def trees(d, k, scale, count):
        for _ in range(count):
            x = rng.random() * f.w
            hgt = (60 + rng.random() * 90) * scale * f.uy
            wdt = (16 + rng.random() * 14) * scale * f.ux
            base = f.horizon
            if rng.random() < 0.6:
                for tier in range(4):
                    y0 = base - hgt * tier / 4
                    y1 = base - hgt * (tier + 1.4) / 4
                    ww = wdt * (1.0 - tier * 0.2)
                    d.polygon([((x - ww) * k, y0 * k), ((x + ww) * k, y0 * k), (x * k, y1 * k)], fill=255)
            else:
                d.rectangle([(x - wdt * 0.12) * k, (base - hgt * 0.5) * k, (x + wdt * 0.12) * k, base * k], fill=255)
                d.ellipse([(x - wdt * 1.2) * k, (base - hgt) * k, (x + wdt * 1.2) * k, (base - hgt * 0.35) * k],
                          fill=255)
    far = f.mask(lambda d, k: trees(d, k, 0.6, 70))
    near = f.mask(lambda d, k: trees(d, k, 1.0, 30))
    rgb = paint.mix(rgb, (58, 40, 66), far)
    rgb = paint.mix(rgb, (16, 12, 22), near)
    return f.ground(rgb, (30, 24, 30), (50, 44, 36))


def cavern_mist(f):
    rgb = f.sky([(0.0, (6, 8, 14)), (0.7, (30, 40, 58)), (1.0, (70, 86, 104))])
    rng = f.rng
    for layer in range(4):
        far = 1.0 - layer / 3.0
        n = paint.periodic_noise(rng, 1, f.w, 260 * f.ux, 2.0)[0]
        top = f.horizon - (50 + 190 * n) * f.uy * (0.35 + 0.65 * far)
        inside = paint.smoothstep(top[None, :] - 1.0, top[None, :] + 1.0, f.ys)
        shade = paint.mix((8, 10, 16), (60, 72, 92), far)
        rgb = paint.mix(rgb, shade, inside)
        mist = numpy.clip(1.0 - (f.ys - top[None, :]) / (50 * f.uy), 0.0, 1.0) * inside
        rgb = paint.mix(rgb, (120, 136, 156), mist * 0.35 * far)
    m = f.mask(stalactites(f, 18, 80, rng))
    rgb = paint.mix(rgb, (8, 10, 14), m)
    return f.ground(rgb, (30, 38, 50), (20, 24, 30))


def ember_depths(f):
    rgb = f.sky([(0.0, (4, 2, 2)), (0.65, (40, 10, 6)), (1.0, (170, 60, 20))])
    rng = f.rng

    def spires(d, k):
        for _ in range(22):
            x = rng.random() * f.w
            wdt = (10 + rng.random() * 30) * f.ux
            hgt = (40 + rng.random() * 180) * f.uy
            d.polygon([((x - wdt) * k, f.horizon * k), ((x - wdt * 0.2) * k, (f.horizon - hgt) * k),
                       ((x + wdt * 0.3) * k, (f.horizon - hgt * 0.9) * k), ((x + wdt) * k, f.horizon * k)], fill=255)
    m = f.mask(spires)
    rgb = paint.mix(rgb, (14, 6, 6), m)
    embers = (rng.random((f.h, f.w)) > 0.9975).astype(float)
    rgb = paint.mix(rgb, (255, 170, 60), embers * (1.0 - f.up * 0.5))
    rgb = paint.mix(rgb, (0, 0, 0), paint.smoothstep(0.6, 1.0, f.up) * 0.6)
    return f.ground(rgb, (90, 30, 10), (20, 8, 6))


def hall_shadow(f):
    rgb = numpy.zeros((f.h, f.w, 3)) + (14, 10, 8)
    grain = f.noise(80, 1.8, (1.0, 4.0))
    rng = f.rng

    def rafters(d, k):
        for i in range(9):
            x = (i + 0.5) * f.w / 9
            t = 18 * f.ux
            d.polygon([((x - t) * k, 0), ((x + t) * k, 0), ((f.w / 2 + (x - f.w / 2) * 0.2 + t * 0.3) * k,
                       f.horizon * k), ((f.w / 2 + (x - f.w / 2) * 0.2 - t * 0.3) * k, f.horizon * k)], fill=255)
        for j in range(4):
            y = f.horizon * (0.15 + j * 0.2)
            d.rectangle([0, (y - 8 * f.uy) * k, f.w * k, (y + 8 * f.uy) * k], fill=255)
    m = f.mask(rafters)
    wood = paint.colour((92, 62, 36)) * (0.5 + 0.6 * grain[:, :, None])
    rgb = paint.mix(rgb, wood * paint.smoothstep(0.0, 0.8, f.up)[:, :, None] * 0.8, m)
    for _ in range(5):
        x = rng.random() * f.w
        y = f.horizon * (0.45 + 0.3 * rng.random())
        paint.glow_spot(rgb, x, y, 60 * f.ux, (255, 170, 70), 0.7)
        paint.disc_spot(rgb, x, y, 5 * f.ux, 7 * f.uy, (255, 230, 160))
    return f.ground(rgb, (30, 22, 16), (70, 50, 32))


def arena_stands(f):
    rgb = f.sky([(0.0, (60, 110, 200)), (0.5, (120, 170, 230)), (1.0, (190, 214, 236))])
    clouds = paint.smoothstep(0.6, 0.85, f.noise(300, 2.2, (1.0, 2.0))) * paint.smoothstep(0.3, 0.7, f.up)
    rgb = paint.mix(rgb, (250, 250, 252), clouds * 0.8)
    top = f.horizon - 150 * f.uy
    tiers = numpy.clip((f.ys - top) / (f.horizon - top), 0.0, 1.0)
    inside = (f.ys >= top).astype(float)
    row = numpy.floor(tiers * 7)
    step = (tiers * 7) % 1.0
    stone = paint.mix((150, 136, 116), (196, 182, 156), (step < 0.25))
    crowd_n = f.noise(3, 0.5)
    palette = numpy.array([(180, 40, 40), (40, 70, 160), (220, 190, 80), (60, 120, 60), (200, 200, 190),
                           (120, 70, 40)], dtype=float)
    people = palette[(crowd_n * 5.99).astype(int)]
    seats = (step >= 0.25) & (f.rng.random((f.h, f.w)) > 0.25)
    stands = numpy.where(seats[:, :, None], people * (0.7 + 0.3 * step[:, :, None]), stone)
    stands = stands * (0.75 + 0.04 * row[:, :, None])
    rgb = paint.mix(rgb, stands, inside)
    wall = (f.ys >= f.horizon - 26 * f.uy).astype(float)
    n = f.noise(30, 1.4)
    rgb = paint.mix(rgb, paint.colour((170, 156, 130)) * (0.8 + 0.3 * n[:, :, None]), wall)
    for i in range(6):
        x = (i + 0.5) * f.w / 6

        def flag(d, k, x=x):
            d.rectangle([(x - 2 * f.ux) * k, (top - 80 * f.uy) * k, (x + 2 * f.ux) * k, top * k], fill=255)
        pole = f.mask(flag)
        rgb = paint.mix(rgb, (60, 50, 40), pole)
        cloth = f.mask(lambda d, k, x=x: d.polygon([((x + 2 * f.ux) * k, (top - 80 * f.uy) * k),
                                                     ((x + 50 * f.ux) * k, (top - 70 * f.uy) * k),
                                                     ((x + 2 * f.ux) * k, (top - 56 * f.uy) * k)], fill=255))
        rgb = paint.mix(rgb, [(200, 40, 40), (230, 200, 60)][i % 2], cloth)
    return f.ground(rgb, (190, 160, 110), (214, 186, 134), 0.08)


def forest_canopy(f):
    rgb = f.sky([(0.0, (20, 50, 20)), (0.6, (70, 120, 60)), (1.0, (150, 190, 120))])
    leaves = f.noise(60, 1.6)
    big = f.noise(260, 2.0)
    canopy = paint.smoothstep(0.4, 0.6, 0.5 * leaves + 0.5 * big + 0.35 * (f.up - 0.5))
    green = paint.mix((16, 40, 14), (80, 130, 50), leaves)
    rgb = paint.mix(rgb, green, canopy)
    rays = 0.5 + 0.5 * numpy.sin((f.xs / f.w * 14 + f.ys / f.h * 3) * math.pi)
    rgb = paint.mix(rgb, (230, 240, 170), rays ** 8 * (1.0 - canopy) * 0.4)

    def trunks(d, k):
        for _ in range(14):
            x = f.rng.random() * f.w
            wdt = (6 + f.rng.random() * 12) * f.ux
            d.rectangle([(x - wdt) * k, (f.horizon - 300 * f.uy) * k, (x + wdt) * k, f.horizon * k], fill=255)
    m = f.mask(trunks) * (1.0 - canopy * 0.6)
    rgb = paint.mix(rgb, (50, 38, 26), m)
    return f.ground(rgb, (60, 80, 40), (40, 60, 26))


def glow_cave(f):
    rgb = rock_ceiling(f, (40, 44, 56), 0.8)
    rng = f.rng
    for _ in range(60):
        x = rng.random() * f.w
        y = f.horizon * (0.1 + 0.85 * rng.random())
        r = (3 + rng.random() * 8) * f.ux
        hue = [(60, 230, 200), (120, 255, 120), (150, 120, 255)][int(rng.integers(0, 3))]
        paint.glow_spot(rgb, x, y, r * 6, hue, 0.45)
        paint.disc_spot(rgb, x, y, r, r * 0.8, paint.mix(hue, (255, 255, 255), 0.5))
    m = f.mask(stalactites(f, 20, 90, rng))
    rgb = paint.mix(rgb, (10, 12, 18), m * 0.8)
    return f.ground(rgb, (16, 40, 44), (10, 16, 20))


def brick_vaults(f):
    rgb = numpy.zeros((f.h, f.w, 3)) + 4.0
    centre = f.w / 2.0
    ys, xs = f.ys, f.xs
    for i in range(6):
        scale = 0.8 ** i
        half = f.w * 0.5 * scale
        top = f.horizon - 320 * f.uy * scale
        light = 0.8 * 0.7 ** i
        inside = ((xs - centre) / half) ** 2 + ((ys - f.horizon) / (f.horizon - top)) ** 2
        ring = ((inside <= 1.0) & (inside >= 0.82)).astype(float) * (ys <= f.horizon)
        course = numpy.floor(numpy.arctan2(f.horizon - ys, xs - centre) * 24 / math.pi)
        joint = numpy.abs(((numpy.arctan2(f.horizon - ys, xs - centre) * 24 / math.pi) % 1.0) - 0.5) > 0.42
        brick = paint.mix((140, 70, 50), (110, 56, 40), (course % 2)) * light
        brick = numpy.where(joint[:, :, None], paint.colour((50, 40, 36)) * light, brick)
        rgb = paint.mix(rgb, brick, ring)
    water = paint.radial_glow(f.h, f.w, centre, f.horizon, f.w * 0.18)
    rgb = paint.mix(rgb, (40, 60, 50), water * 0.5)
    return f.ground(rgb, (20, 30, 26), (36, 48, 40))


def night_hills(f):
    rgb = f.sky([(0.0, (4, 6, 20)), (1.0, (30, 36, 70))])
    stars = (f.rng.random((f.h, f.w)) > 0.997) * f.up
    rgb = paint.mix(rgb, (230, 230, 255), stars)
    for layer, shade in enumerate(((26, 30, 46), (12, 14, 24))):
        n = paint.periodic_noise(f.rng, 1, f.w, 400 * f.ux, 2.2)[0]
        top = f.horizon - (30 + 90 * n) * f.uy * (1.0 - 0.4 * layer)
        rgb = paint.mix(rgb, shade, (f.ys > top[None, :]).astype(float))
    return f.ground(rgb, (14, 16, 26), (24, 28, 40))


def storm_clouds(f):
    rgb = f.sky([(0.0, (40, 42, 50)), (1.0, (110, 112, 118))])
    n = f.noise(200, 2.2, (1.0, 2.0))
    rgb = paint.mix(rgb, (30, 32, 38), paint.smoothstep(0.45, 0.75, n) * 0.8)
    x = f.w * 0.63

    def bolt(d, k):
        points = [(x, 0.0)]
        px, py = x, 0.0
        while py < f.horizon * 0.8:
            px += f.rng.uniform(-30, 30) * f.ux
            py += f.rng.uniform(20, 40) * f.uy
            points.append((px, py))
        d.line([(a * k, b * k) for a, b in points], fill=255, width=max(1, int(3 * f.ux * k)))
    m = f.mask(bolt)
    rgb = paint.mix(rgb, (240, 240, 255), m)
    return f.ground(rgb, (50, 54, 50), (70, 74, 66))


def mountain_dawn(f):
    rgb = f.sky([(0.0, (40, 60, 120)), (0.7, (220, 140, 120)), (1.0, (250, 200, 140))])
    for layer, shade in enumerate(((110, 90, 120), (60, 50, 80), (30, 26, 44))):
        n = paint.periodic_noise(f.rng, 1, f.w, 300 * f.ux, 1.6)[0]
        peaks = 1.0 - numpy.abs(n * 2 - 1)
        top = f.horizon - (40 + 200 * peaks) * f.uy * (1.0 - 0.25 * layer)
        rgb = paint.mix(rgb, shade, (f.ys > top[None, :]).astype(float))
    return f.ground(rgb, (40, 36, 50), (60, 56, 60))


def sea_horizon(f):
    rgb = f.sky([(0.0, (70, 120, 200)), (1.0, (200, 220, 240))])
    clouds = paint.smoothstep(0.6, 0.85, f.noise(300, 2.2, (1.0, 2.5))) * paint.smoothstep(0.2, 0.6, f.up)
    rgb = paint.mix(rgb, (250, 250, 255), clouds * 0.8)
    sea = (f.ys > f.horizon - 40 * f.uy).astype(float)
    waves = 0.5 + 0.5 * numpy.sin(f.xs * 0.2 / f.ux + f.ys * 0.9 / f.uy)
    rgb = paint.mix(rgb, paint.mix((20, 60, 110), (60, 110, 160), waves), sea)
    return f.ground(rgb, (30, 80, 130), (20, 50, 90))


def desert_dunes(f):
    rgb = f.sky([(0.0, (80, 130, 210)), (1.0, (230, 210, 170))])
    for layer, shade in enumerate(((214, 170, 110), (196, 146, 86))):
        n = paint.periodic_noise(f.rng, 1, f.w, 500 * f.ux, 2.4)[0]
        top = f.horizon - (20 + 80 * n) * f.uy * (1.0 - 0.4 * layer)
        rgb = paint.mix(rgb, shade, (f.ys > top[None, :]).astype(float))
    return f.ground(rgb, (200, 160, 100), (220, 180, 120), 0.05)


def fog_bank(f):
    rgb = f.sky([(0.0, (90, 96, 104)), (1.0, (170, 176, 180))])
    n = f.noise(250, 2.0, (1.0, 3.0))
    rgb = paint.mix(rgb, (200, 204, 206), n * 0.4)
    return f.ground(rgb, (120, 124, 126), (70, 72, 74))


def ruins_moon(f):
    rgb = f.sky([(0.0, (6, 8, 24)), (1.0, (40, 50, 80))])
    cx, cy = f.w * 0.7, f.horizon * 0.3
    paint.glow_spot(rgb, cx, cy, 120 * f.ux, (120, 130, 160), 0.5)
    paint.disc_spot(rgb, cx, cy, 30 * f.ux, 30 * f.uy, (236, 236, 220))

    def ruins(d, k):
        x = 0.0
        while x < f.w:
            wdt = (20 + f.rng.random() * 60) * f.ux
            hgt = (20 + f.rng.random() * 140) * f.uy
            if f.rng.random() < 0.5:
                d.rectangle([x * k, (f.horizon - hgt) * k, (x + wdt * 0.3) * k, f.horizon * k], fill=255)
            else:
                d.rectangle([x * k, (f.horizon - hgt * 0.4) * k, (x + wdt) * k, f.horizon * k], fill=255)
            x += wdt
    rgb = paint.mix(rgb, (10, 12, 20), f.mask(ruins))
    return f.ground(rgb, (16, 18, 28), (30, 32, 40))


SCENES = {
    "caveDark": cave_dark,
    "vaultGloom": vault_gloom,
    "woodsDusk": woods_dusk,
    "cavernMist": cavern_mist,
    "emberDepths": ember_depths,
    "hallShadow": hall_shadow,
    "arenaStands": arena_stands,
    "forestCanopy": forest_canopy,
    "glowCave": glow_cave,
    "brickVaults": brick_vaults,
    "nightHills": night_hills,
    "stormClouds": storm_clouds,
    "mountainDawn": mountain_dawn,
    "seaHorizon": sea_horizon,
    "desertDunes": desert_dunes,
    "fogBank": fog_bank,
    "ruinsMoon": ruins_moon,
}


def render(name, width, height, horizon):
    frame = Frame(width, height, horizon, paint.rng_for("background", name, width))
    return SCENES[name](frame)
