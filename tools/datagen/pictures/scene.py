"""A small painter's kit for the location pictures.

Every location picture is 320 x 72 (the game shows it doubled). A Scene
draws in those units: the classic style paints straight at that size with
hard edges and a reduced palette; the new style paints four times larger
with smooth edges, soft light and shadow, and is shrunk at the end. Props
(tables, barrels, windows, figures, ...) are small functions over a scene,
so every place is built from the same pieces.
"""

import numpy
from PIL import Image, ImageDraw

from pictures import paint

WIDTH, HEIGHT = 320, 72


class Scene:
    def __init__(self, name, fine):
        self.fine = fine
        self.s = 4 if fine else 1
        self.rng = paint.rng_for("location", name, "new" if fine else "classic")
        self.image = Image.new("RGB", (WIDTH * self.s, HEIGHT * self.s), (0, 0, 0))
        self.draw = ImageDraw.Draw(self.image)

    # ------------------------------------------------------------ basics

    def p(self, x, y):
        return (x * self.s, y * self.s)

    def box(self, x0, y0, x1, y1):
        s = self.s
        left, top = round(x0 * s), round(y0 * s)
        return [left, top, max(left, round(x1 * s) - 1), max(top, round(y1 * s) - 1)]

    def rect(self, x0, y0, x1, y1, colour, outline=None):
        self.draw.rectangle(self.box(x0, y0, x1, y1), fill=tuple(int(c) for c in colour),
                            outline=None if outline is None else tuple(int(c) for c in outline))

    def poly(self, points, colour):
        self.draw.polygon([self.p(x, y) for x, y in points], fill=tuple(int(c) for c in colour))

    def ellipse(self, cx, cy, rx, ry, colour):
        self.draw.ellipse(self.box(cx - rx, cy - ry, cx + rx, cy + ry), fill=tuple(int(c) for c in colour))

    def ring(self, cx, cy, rx, ry, colour, width=1.0):
        self.draw.ellipse(self.box(cx - rx, cy - ry, cx + rx, cy + ry), outline=tuple(int(c) for c in colour),
                          width=max(1, int(width * self.s)))

    def line(self, points, colour, width=1.0):
        self.draw.line([self.p(x, y) for x, y in points], fill=tuple(int(c) for c in colour),
                       width=max(1, int(round(width * self.s))))

    def arc(self, cx, cy, rx, ry, start, end, colour, width=1.0):
        self.draw.arc(self.box(cx - rx, cy - ry, cx + rx, cy + ry), start, end, fill=tuple(int(c) for c in colour),
                      width=max(1, int(width * self.s)))

    # ------------------------------------------------------------ regions

    def _region(self, x0, y0, x1, y1):
        s = self.s
        bx = (max(int(x0 * s), 0), max(int(y0 * s), 0), min(int(x1 * s), WIDTH * s), min(int(y1 * s), HEIGHT * s))
        return bx

    def _apply(self, x0, y0, x1, y1, work):
        bx = self._region(x0, y0, x1, y1)
        if bx[2] <= bx[0] or bx[3] <= bx[1]:
            return
        pixels = numpy.asarray(self.image.crop(bx), dtype=numpy.float64)
        pixels = work(pixels, bx)
        self.image.paste(paint.to_image(pixels), bx[:2])
        self.draw = ImageDraw.Draw(self.image)

    def gradient(self, x0, y0, x1, y1, top, bottom, horizontal=False):
        def work(pixels, bx):
            h, w = pixels.shape[:2]
            t = numpy.linspace(0.0, 1.0, w if horizontal else h)
            ramp = paint.mix(top, bottom, t)
            if horizontal:
                return numpy.repeat(ramp[None, :, :], h, axis=0)
            return numpy.repeat(ramp[:, None, :], w, axis=1)
        self._apply(x0, y0, x1, y1, work)

    def grain(self, x0, y0, x1, y1, amount=0.12, size=6.0, stretch=(1.0, 1.0)):
        """Roughens a region with noise (plaster, stone, wood); the few
        colours of the classic style would turn strong grain into speckle."""
        if not self.fine:
            amount *= 0.45
            size *= 1.6

        def work(pixels, bx):
            h, w = pixels.shape[:2]
            n = paint.periodic_noise(self.rng, h, w, size * self.s, 1.4, stretch)
            return pixels * (1.0 - amount + 2.0 * amount * n[:, :, None])
        self._apply(x0, y0, x1, y1, work)

    def glow(self, cx, cy, radius, colour, strength=0.6):
        def work(pixels, bx):
            h, w = pixels.shape[:2]
            ys, xs = numpy.mgrid[0:h, 0:w]
            d = numpy.sqrt((xs + bx[0] - cx * self.s) ** 2 + (ys + bx[1] - cy * self.s) ** 2) / (radius * self.s)
            a = numpy.clip(1.0 - d, 0.0, 1.0) ** 2 * strength
            return pixels + (paint.colour(colour) - pixels) * a[:, :, None]
        self._apply(cx - radius, cy - radius, cx + radius + 1, cy + radius + 1, work)

    def light(self, cx, cy, radius, strength=0.5):
        """Brightens around a light source (lamps, fire), new style only."""
        if not self.fine:
            return

        def work(pixels, bx):
            h, w = pixels.shape[:2]
            ys, xs = numpy.mgrid[0:h, 0:w]
            d = numpy.sqrt((xs + bx[0] - cx * self.s) ** 2 + (ys + bx[1] - cy * self.s) ** 2) / (radius * self.s)
            a = numpy.clip(1.0 - d, 0.0, 1.0) ** 1.5 * strength
            return pixels * (1.0 + a[:, :, None] * numpy.array([0.9, 0.65, 0.35]))
        self._apply(cx - radius, cy - radius, cx + radius + 1, cy + radius + 1, work)

    def shade(self, x0, y0, x1, y1, amount=0.5, direction="down"):
        """Darkens a region progressively (shadow under things, corners)."""
        def work(pixels, bx):
            h, w = pixels.shape[:2]
            if direction in ("down", "up"):
                t = numpy.linspace(0.0, 1.0, h)[:, None]
                if direction == "up":
                    t = t[::-1]
            else:
                t = numpy.linspace(0.0, 1.0, w)[None, :]
                if direction == "left":
                    t = t[:, ::-1]
            return pixels * (1.0 - amount * t)[:, :, None]
        self._apply(x0, y0, x1, y1, work)

    # ------------------------------------------------------------ finishing

    def finish(self):
        pixels = numpy.asarray(self.image, dtype=numpy.float64)
        if self.fine:
            h, w = pixels.shape[:2]
            ys, xs = paint.grid(h, w)
            v = ((xs / w - 0.5) ** 2 * 1.2 + (ys / h - 0.45) ** 2 * 0.8)
            pixels = pixels * (1.0 - 0.45 * numpy.clip(v * 2.2, 0.0, 1.0))[:, :, None]
            pixels = paint.shrink(pixels, self.s)
            return paint.to_image(pixels)
        return paint.to_image(paint.posterize(pixels, 16))

    # ------------------------------------------------------------ random

    def vary(self, colour, amount=0.12):
        f = 1.0 + self.rng.uniform(-amount, amount)
        return tuple(min(255, max(0, c * f)) for c in colour)

    def chance(self, p):
        return self.rng.random() < p

    def between(self, a, b):
        return a + (b - a) * self.rng.random()


def darker(colour, f=0.6):
    return tuple(c * f for c in colour)


def lighter(colour, f=1.3, add=10):
    return tuple(min(255, c * f + add) for c in colour)


# ---------------------------------------------------------------- surfaces


def back_wall(sc, colour, y1=52, grain=0.1):
    sc.rect(0, 0, WIDTH, y1, colour)
    sc.grain(0, 0, WIDTH, y1, grain, 8.0)


def floor(sc, colour, y0=52, kind="boards"):
    sc.rect(0, y0, WIDTH, HEIGHT, colour)
    if kind == "boards":
        for i in range(5):
            y = y0 + (HEIGHT - y0) * (i / 5.0) ** 0.8
            sc.line([(0, y), (WIDTH, y)], darker(colour, 0.7), 0.5)
        sc.grain(0, y0, WIDTH, HEIGHT, 0.1, 10.0, (1.0, 4.0))
    elif kind == "flags":
        rows = [y0, y0 + 5, y0 + 11, y0 + 20]
        for i, y in enumerate(rows):
            sc.line([(0, y), (WIDTH, y)], darker(colour, 0.6), 0.6)
            step = 18 + i * 8
            for x in range(int(sc.rng.integers(0, step)), WIDTH, step):
                nxt = rows[i + 1] if i + 1 < len(rows) else HEIGHT
                sc.line([(x, y), (x - (x - 160) * 0.08, nxt)], darker(colour, 0.6), 0.6)
        sc.grain(0, y0, WIDTH, HEIGHT, 0.12, 6.0)
    elif kind == "earth":
        sc.grain(0, y0, WIDTH, HEIGHT, 0.18, 5.0)
    elif kind == "marble":
        for i in range(0, WIDTH, 20):
            for j, y in enumerate((y0, y0 + 7)):
                if (i // 20 + j) % 2 == 0:
                    sc.rect(i, y, i + 20, y + (7 if j == 0 else HEIGHT - y), lighter(colour, 1.15, 4))
        sc.grain(0, y0, WIDTH, HEIGHT, 0.06, 12.0)
    if sc.fine:
        sc.shade(0, y0, WIDTH, y0 + 6, 0.35, "up")


def bricks(sc, x0, y0, x1, y1, colour, mortar, bw=12, bh=5):
    sc.rect(x0, y0, x1, y1, mortar)
    row = 0
    y = y0
    while y < y1:
        off = (bw / 2) if row % 2 else 0
        x = x0 - off
        while x < x1:
            sc.rect(max(x + 0.5, x0), y + 0.5, min(x + bw - 0.5, x1), min(y + bh - 0.5, y1), sc.vary(colour, 0.1))
            x += bw
        y += bh
        row += 1


def stones(sc, x0, y0, x1, y1, colour, mortar, bw=22, bh=9):
    bricks(sc, x0, y0, x1, y1, colour, mortar, bw, bh)
    sc.grain(x0, y0, x1, y1, 0.1, 4.0)


def planks(sc, x0, y0, x1, y1, colour, width=9, vertical=True):
    sc.rect(x0, y0, x1, y1, darker(colour, 0.55))
    if vertical:
        x = x0
        while x < x1:
            sc.rect(x + 0.5, y0, min(x + width - 0.5, x1), y1, sc.vary(colour, 0.08))
            x += width
        sc.grain(x0, y0, x1, y1, 0.1, 6.0, (4.0, 1.0))
    else:
        y = y0
        while y < y1:
            sc.rect(x0, y + 0.5, x1, min(y + width - 0.5, y1), sc.vary(colour, 0.08))
            y += width
        sc.grain(x0, y0, x1, y1, 0.1, 6.0, (1.0, 4.0))


def beam(sc, x0, y0, x1, y1, colour=(70, 46, 28)):
    sc.rect(x0, y0, x1, y1, colour)
    if sc.fine:
        sc.shade(x0, y0, x1, y1, 0.4, "down")


def column(sc, x, y0, y1, width, colour):
    sc.rect(x - width / 2, y0, x + width / 2, y1, colour)
    for i in range(3):
        fx = x - width / 2 + width * (i + 0.5) / 3
        sc.line([(fx, y0 + 3), (fx, y1 - 3)], darker(colour, 0.8), 0.5)
    sc.rect(x - width / 2 - 2, y0, x + width / 2 + 2, y0 + 3, lighter(colour, 1.05, 6))
    sc.rect(x - width / 2 - 2, y1 - 3, x + width / 2 + 2, y1, lighter(colour, 1.05, 6))
    if sc.fine:
        sc.shade(x - width / 2, y0, x + width / 2, y1, 0.35, "right")


def arch_window(sc, x, y, w, h, glass, frame=(60, 50, 40), panes=True):
    sc.rect(x - 1, y + w / 2 - 1, x + w + 1, y + h + 1, frame)
    sc.ellipse(x + w / 2, y + w / 2, w / 2 + 1, w / 2 + 1, frame)
    sc.rect(x, y + w / 2, x + w, y + h, glass)
    sc.ellipse(x + w / 2, y + w / 2, w / 2, w / 2, glass)
    if panes:
        sc.line([(x + w / 2, y), (x + w / 2, y + h)], frame, 0.8)
        sc.line([(x, y + h * 0.55), (x + w, y + h * 0.55)], frame, 0.8)


def window(sc, x, y, w, h, glass, frame=(70, 48, 30), night=False):
    sc.rect(x - 1.5, y - 1.5, x + w + 1.5, y + h + 1.5, frame)
    sc.rect(x, y, x + w, y + h, glass)
    if night:
        for _ in range(3):
            sx, sy = x + sc.between(1, w - 2), y + sc.between(1, h / 2)
            sc.rect(sx, sy, sx + 0.8, sy + 0.8, (230, 230, 250))
    sc.line([(x + w / 2, y), (x + w / 2, y + h)], frame, 1.0)
    sc.line([(x, y + h / 2), (x + w, y + h / 2)], frame, 1.0)
    sc.rect(x - 2.5, y + h + 1, x + w + 2.5, y + h + 3, darker(frame, 1.2))


def stained_glass(sc, x, y, w, h):
    arch_window(sc, x, y, w, h, (30, 30, 60), frame=(40, 36, 40), panes=False)
    colours = [(200, 40, 40), (40, 80, 200), (230, 190, 40), (40, 150, 70), (150, 50, 160)]
    rows, cols = 5, 3
    for r in range(rows):
        for c in range(cols):
            cx = x + w * (c + 0.5) / cols
            cy = y + w / 2 + (h - w / 2) * (r + 0.5) / rows
            sc.rect(cx - w / cols / 2 + 0.5, cy - (h - w / 2) / rows / 2 + 0.5, cx + w / cols / 2 - 0.5,
                    cy + (h - w / 2) / rows / 2 - 0.5, colours[int(sc.rng.integers(0, len(colours)))])
    sc.ellipse(x + w / 2, y + w / 2, w / 3, w / 3, (230, 190, 40))
    sc.ellipse(x + w / 2, y + w / 2, w / 6, w / 6, (200, 40, 40))
    if sc.fine:
        sc.glow(x + w / 2, y + h / 2, h * 0.9, (255, 240, 200), 0.25)


# ---------------------------------------------------------------- furniture


def table(sc, x, y, w, colour=(120, 80, 46), legs=True):
    sc.rect(x, y, x + w, y + 2.5, colour)
    sc.rect(x, y + 2.5, x + w, y + 3.5, darker(colour, 0.6))
    if legs:
        for lx in (x + 2, x + w - 4):
            sc.rect(lx, y + 3.5, lx + 2, min(y + 14, HEIGHT), darker(colour, 0.75))


def counter(sc, x0, y0, x1, y1, colour=(110, 72, 40), top=(140, 96, 56)):
    sc.rect(x0, y0, x1, y1, colour)
    sc.rect(x0 - 1, y0 - 2, x1 + 1, y0, top)
    step = max(10, (x1 - x0) / 6)
    x = x0 + step / 2
    while x < x1 - 4:
        sc.rect(x, y0 + 3, x + step - 6, y1 - 3, darker(colour, 0.85))
        x += step
    if sc.fine:
        sc.shade(x0, y0, x1, y1, 0.35, "down")


def chair(sc, x, y, colour=(100, 64, 36), facing=1):
    sc.rect(x, y, x + 6, y + 1.5, colour)
    back = x + (6 if facing > 0 else -1)
    sc.rect(back - 1, y - 8, back, y + 1.5, colour)
    sc.rect(x, y + 1.5, x + 1, y + 8, darker(colour, 0.8))
    sc.rect(x + 5, y + 1.5, x + 6, y + 8, darker(colour, 0.8))


def stool(sc, x, y, colour=(100, 64, 36)):
    sc.rect(x, y, x + 6, y + 1.5, colour)
    sc.line([(x + 1, y + 1.5), (x, y + 7)], darker(colour, 0.8), 1)
    sc.line([(x + 5, y + 1.5), (x + 6, y + 7)], darker(colour, 0.8), 1)


def mug(sc, x, y, colour=(150, 110, 60), foam=True):
    sc.rect(x, y, x + 3, y + 4, colour)
    sc.rect(x + 3, y + 1, x + 4, y + 3, darker(colour, 0.8))
    if foam:
        sc.rect(x - 0.3, y - 1, x + 3.3, y + 0.5, (240, 236, 220))


def bottle(sc, x, y, colour):
    sc.rect(x, y, x + 2.5, y + 5, colour)
    sc.rect(x + 0.7, y - 2, x + 1.8, y, darker(colour, 0.8))
    if sc.fine:
        sc.line([(x + 0.6, y + 0.5), (x + 0.6, y + 4)], lighter(colour, 1.4, 30), 0.3)


def candle(sc, x, y, lit=True):
    sc.rect(x, y, x + 1.5, y + 4, (236, 228, 200))
    if lit:
        sc.ellipse(x + 0.75, y - 1.2, 0.8, 1.4, (255, 210, 90))
        sc.glow(x + 0.75, y - 1, 8, (255, 200, 110), 0.35)
        sc.light(x + 0.75, y - 1, 22, 0.35)


def lantern(sc, x, y, lit=True):
    sc.line([(x, 0), (x, y - 2)], (40, 34, 30), 0.6)
    sc.rect(x - 2, y - 2, x + 2, y + 3, (60, 48, 30))
    sc.rect(x - 1.3, y - 1, x + 1.3, y + 2, (255, 210, 110) if lit else (60, 56, 50))
    if lit:
        sc.glow(x, y, 14, (255, 200, 110), 0.35)
        sc.light(x, y, 40, 0.45)


def torch(sc, x, y):
    sc.rect(x - 0.8, y, x + 0.8, y + 7, (80, 52, 30))
    sc.ellipse(x, y - 1.5, 2, 3, (255, 150, 40))
    sc.ellipse(x, y - 1, 1, 1.8, (255, 230, 140))
    sc.glow(x, y - 1, 16, (255, 150, 60), 0.4)
    sc.light(x, y, 45, 0.5)


def barrel(sc, x, y, w=10, h=13, colour=(120, 78, 40), lying=False):
    if lying:
        sc.ellipse(x + w / 2, y + h / 2, w / 2, h / 2, colour)
        sc.ring(x + w / 2, y + h / 2, w / 2, h / 2, (60, 56, 56), 0.8)
        sc.ring(x + w / 2, y + h / 2, w / 4, h / 4, darker(colour, 0.7), 0.6)
        sc.ellipse(x + w / 2, y + h / 2, 1, 1, (40, 30, 20))
        return
    sc.rect(x, y + 1, x + w, y + h - 1, colour)
    sc.ellipse(x + w / 2, y + 1, w / 2, 1.2, lighter(colour, 1.1))
    sc.rect(x - 0.5, y + h * 0.25, x + w + 0.5, y + h * 0.25 + 1, (60, 56, 56))
    sc.rect(x - 0.5, y + h * 0.7, x + w + 0.5, y + h * 0.7 + 1, (60, 56, 56))
    if sc.fine:
        sc.shade(x, y, x + w, y + h, 0.45, "right")


def sack(sc, x, y, colour=(180, 150, 100)):
    sc.ellipse(x + 4, y + 5, 4.5, 4.5, colour)
    sc.poly([(x + 2, y + 2), (x + 6, y + 2), (x + 5, y - 1), (x + 3, y - 1)], colour)
    sc.line([(x + 2.5, y + 1.5), (x + 5.5, y + 1.5)], darker(colour, 0.6), 0.6)


def shelf(sc, x0, x1, y, colour=(90, 60, 34)):
    sc.rect(x0, y, x1, y + 1.5, colour)
    sc.rect(x0, y + 1.5, x1, y + 2, darker(colour, 0.6))


def shelf_goods(sc, x0, x1, y, kinds=("jar", "box", "bottle")):
    x = x0 + 1
    while x < x1 - 4:
        kind = kinds[int(sc.rng.integers(0, len(kinds)))]
        colour = sc.vary([(170, 60, 50), (60, 110, 160), (200, 170, 70), (90, 140, 70), (150, 100, 60),
                          (210, 200, 180)][int(sc.rng.integers(0, 6))], 0.15)
        if kind == "jar":
            sc.rect(x, y - 5, x + 4, y, colour)
            sc.rect(x - 0.3, y - 6, x + 4.3, y - 5, (100, 80, 60))
            x += 5.5
        elif kind == "box":
            w = sc.between(5, 9)
            hgt = sc.between(3, 6)
            sc.rect(x, y - hgt, x + w, y, colour)
            x += w + 1
        elif kind == "bottle":
            bottle(sc, x, y - 5, colour)
            x += 4
        elif kind == "book":
            w = sc.between(1.5, 3)
            hgt = sc.between(5, 8)
            sc.rect(x, y - hgt, x + w, y, colour)
            x += w + 0.3
        elif kind == "cloth":
            sc.rect(x, y - 4, x + 8, y, colour)
            sc.line([(x, y - 2), (x + 8, y - 2)], darker(colour, 0.7), 0.5)
            x += 9


def bookcase(sc, x0, x1, y0, y1, wood=(80, 52, 30)):
    sc.rect(x0, y0, x1, y1, darker(wood, 0.7))
    sc.rect(x0, y0, x0 + 1.5, y1, wood)
    sc.rect(x1 - 1.5, y0, x1, y1, wood)
    y = y0 + 9
    while y < y1:
        shelf(sc, x0, x1, y, wood)
        shelf_goods(sc, x0 + 1.5, x1 - 1.5, y, kinds=("book",))
        y += 9


def rug(sc, x0, x1, y0, y1, colour=(140, 40, 40), border=(200, 160, 70)):
    sc.poly([(x0 + 6, y0), (x1 - 6, y0), (x1, y1), (x0, y1)], border)
    sc.poly([(x0 + 8, y0 + 1), (x1 - 8, y0 + 1), (x1 - 2, y1 - 1), (x0 + 2, y1 - 1)], colour)


def fireplace(sc, x, y, w=40, h=30, stone=(120, 110, 100), lit=True):
    sc.rect(x, y, x + w, 52, stone)
    sc.grain(x, y, x + w, 52, 0.15, 3.0)
    sc.rect(x - 3, y - 3, x + w + 3, y, darker(stone, 0.8))
    inner = (x + w * 0.2, y + h * 0.3, x + w * 0.8, 52)
    sc.rect(*inner, (16, 10, 8))
    if lit:
        cx = (inner[0] + inner[2]) / 2
        for i, (dx, hh) in enumerate(((-5, 8), (0, 12), (5, 9), (-2, 6), (3, 7))):
            sc.poly([(cx + dx - 3, 52), (cx + dx + 3, 52), (cx + dx, 52 - hh)], (255, 120 + 20 * i, 30))
        sc.poly([(cx - 2, 52), (cx + 2, 52), (cx, 52 - 7)], (255, 230, 140))
        sc.glow(cx, 48, 26, (255, 150, 60), 0.35)
        sc.light(cx, 48, 70, 0.5)


def figure(sc, x, y_feet, height, robe, head=(214, 170, 130), hood=False, staff=False, arms_out=False):
    """A standing person: robe, head and hands."""
    top = y_feet - height
    hw = height * 0.17
    sc.poly([(x - hw * 1.3, y_feet), (x + hw * 1.3, y_feet), (x + hw * 0.8, top + height * 0.22),
             (x - hw * 0.8, top + height * 0.22)], robe)
    head_r = height * 0.1
    sc.ellipse(x, top + head_r, head_r, head_r * 1.1, head)
    if hood:
        sc.poly([(x - head_r * 1.5, top + head_r * 2.4), (x, top - head_r * 0.6), (x + head_r * 1.5,
                 top + head_r * 2.4)], darker(robe, 0.85))
        sc.ellipse(x, top + head_r * 1.1, head_r * 0.75, head_r * 0.85, darker(head, 0.5))
    if arms_out:
        sc.line([(x - hw * 0.8, top + height * 0.3), (x - hw * 2.2, top + height * 0.45)], robe, height * 0.07)
        sc.line([(x + hw * 0.8, top + height * 0.3), (x + hw * 2.2, top + height * 0.45)], robe, height * 0.07)
    if staff:
        sc.line([(x + hw * 1.6, top - 2), (x + hw * 1.6, y_feet)], (110, 80, 50), 1.0)
    if sc.fine:
        sc.shade(x - hw * 1.3, top, x + hw * 1.3, y_feet, 0.35, "right")


def coins(sc, x, y, count=4, colour=(236, 196, 70)):
    for i in range(count):
        sc.ellipse(x, y - i * 1.1, 2.4, 0.9, colour if i % 2 else darker(colour, 0.8))
    if sc.fine:
        sc.glow(x, y - count * 0.5, 6, (255, 230, 140), 0.25)


def skull(sc, x, y, size=3.0, bone=(214, 204, 178)):
    sc.ellipse(x, y, size, size * 0.9, bone)
    sc.rect(x - size * 0.55, y + size * 0.5, x + size * 0.55, y + size * 1.1, bone)
    for ex in (-0.4, 0.4):
        sc.ellipse(x + ex * size, y + size * 0.1, size * 0.24, size * 0.28, (20, 16, 14))


def banner(sc, x, y, w, h, colour, emblem=None):
    sc.rect(x - 1, y - 1, x + w + 1, y, (90, 70, 40))
    sc.poly([(x, y), (x + w, y), (x + w, y + h), (x + w / 2, y + h - w * 0.4), (x, y + h)], colour)
    if emblem:
        sc.ellipse(x + w / 2, y + h * 0.4, w * 0.25, w * 0.25, emblem)
    if sc.fine:
        sc.shade(x, y, x + w, y + h, 0.3, "down")


def stairs_up(sc, x0, x1, y_bottom, steps, step_w, step_h, colour):
    for i in range(steps):
        sx = x0 + i * step_w
        sy = y_bottom - (i + 1) * step_h
        sc.rect(sx, sy, x1, sy + step_h, colour if i % 2 else lighter(colour, 1.08, 4))
        sc.rect(sx, sy, x1, sy + 0.8, lighter(colour, 1.25, 10))
