"""How each kind of wall, floor and ceiling surface is drawn.

A surface is drawn on a Surface: an RGB array, a height map (the relief that
lights it) and an alpha channel, all wrapping around left-right and
top-bottom so that neighbouring walls and floor cells meet without a seam.
Wall canvases are twice as wide as high, because a wall quad is two cells
wide and one high; the generator squeezes them to a square afterwards.
Sizes are given as fractions of the canvas height, so the same recipe draws
the small classic picture and the large new one.
"""
import math

import numpy

from pictures import paint


class Surface:
    def __init__(self, height, width, rng, fine):
        self.h = height
        self.w = width
        self.rng = rng
        self.fine = fine  # the new art: more relief and weathering
        self.line = 0.8 if fine else 1.0  # thinnest joint, half width in pixels
        self.rgb = numpy.zeros((height, width, 3))
        self.height = numpy.zeros((height, width))
        self.alpha = numpy.ones((height, width))
        self.ys, self.xs = paint.grid(height, width)

    def px(self, fraction):
        return fraction * self.h

    def noise(self, size, beta=2.0, stretch=(1.0, 1.0)):
        return paint.periodic_noise(self.rng, self.h, self.w, self.px(size), beta, stretch)

    def mask(self, draw):
        return paint.shape_mask(self.h, self.w, draw, supersample=4 if self.fine else 2)


# ---------------------------------------------------------------- layouts


def courses(s, rows, length, spread=0.35, stagger=0.5, plinth=None):
    """Running-bond block layout. Returns (block id, u, v, block width,
    block height) per pixel; u and v are pixels from the block's left and top
    edge. rows: number of courses; length: mean block length in heights.
    plinth: (rows, length) of taller courses at the bottom."""
    h, w = s.h, s.w
    row_edges = []
    if plinth:
        upper = h * (1.0 - plinth[0])
        step = upper / rows
        row_edges = [int(round(i * step)) for i in range(rows)] + [int(round(upper))]
        row_edges.append(h)
    else:
        row_edges = [int(round(i * h / rows)) for i in range(rows + 1)]
    block = numpy.zeros((h, w), dtype=numpy.int64)
    u = numpy.zeros((h, w))
    v = numpy.zeros((h, w))
    bw = numpy.ones((h, w))
    bh = numpy.ones((h, w))
    previous_offset = s.rng.random() * w
    xs = numpy.arange(w, dtype=numpy.float64)
    first_id = 0
    for r in range(len(row_edges) - 1):
        top, bottom = row_edges[r], row_edges[r + 1]
        row_length = length
        if plinth and r == len(row_edges) - 2:
            row_length = plinth[1]
        count = max(1, int(round(w / (row_length * h))))
        weights = 1.0 + spread * (s.rng.random(count) * 2.0 - 1.0)
        cuts = numpy.concatenate(([0.0], numpy.cumsum(weights) / weights.sum() * w))
        offset = (previous_offset + stagger * w / count + s.rng.random() * 0.2 * w / count) % w
        previous_offset = offset
        pos = (xs + offset) % w
        index = numpy.clip(numpy.searchsorted(cuts, pos, side="right") - 1, 0, count - 1)
        widths = numpy.diff(cuts)
        block[top:bottom] = (first_id + index)[None, :]
        first_id += count
        u[top:bottom] = (pos - cuts[index])[None, :]
        bw[top:bottom] = widths[index][None, :]
        v[top:bottom] = (numpy.arange(top, bottom) - top)[:, None]
        bh[top:bottom] = bottom - top
    s.block_count = first_id
    return block, u, v, bw, bh


def block_random(s, block, low=-1.0, high=1.0):
    """One random value per block (ids 0 to s.block_count - 1), spread over
    the block's pixels."""
    return s.rng.uniform(low, high, s.block_count)[block]


# ---------------------------------------------------------------- masonry


def masonry(
    s,
    base,
    rows=4,
    length=0.55,
    mortar=0.022,
    mortar_colour=(70, 68, 66),
    tone=0.1,
    tint=0.015,
    bevel=0.04,
    grain=0.18,
    spread=0.35,
    stagger=0.5,
    plinth=None,
    rough=1.0,
):
    """Stone or brick blocks in courses, each block a little different."""
    block, u, v, bw, bh = courses(s, rows, length, spread, stagger, plinth)
    edge = numpy.minimum(numpy.minimum(u, bw - u), numpy.minimum(v, bh - v))
    half = max(s.px(mortar) / 2.0, s.line)
    face = paint.smoothstep(half - 0.5, half + 0.7, edge)
    lift = paint.smoothstep(half, half + s.px(bevel), edge)
    n1 = s.noise(0.3, 1.6)
    n2 = s.noise(0.06, 1.0)
    shade = 1.0 + tone * block_random(s, block)
    hue = numpy.stack([block_random(s, block) for _ in range(3)], axis=-1) * tint * 255.0
    stone = paint.colour(base)[None, None, :] * shade[:, :, None] + hue
    stone = stone * (1.0 - grain + grain * 1.6 * n1[:, :, None] * (0.6 + 0.4 * n2[:, :, None]))
    mortar_rgb = paint.colour(mortar_colour) * (0.85 + 0.3 * n2[:, :, None])
    s.rgb = paint.mix(mortar_rgb, stone, face)
    s.height = lift * (0.7 + 0.3 * block_random(s, block, 0.0, 1.0)) + rough * 0.25 * n1 * lift
    s.block = block
    s.face = face
    return s


def rock(s, base, dark=(30, 28, 30), size=0.6, ridges=True, strata=0.0):
    """Natural rock: layered noise with ridges and cracks."""
    n1 = s.noise(size, 2.2)
    n2 = s.noise(size * 0.25, 1.6)
    n3 = s.noise(size * 0.08, 1.0)
    field = 0.55 * n1 + 0.3 * n2 + 0.15 * n3
    if ridges:
        field = 1.0 - numpy.abs(field * 2.0 - 1.0)
    if strata:
        field = field * (1.0 - strata) + strata * (0.5 + 0.5 * numpy.sin(
            s.ys / s.h * 2 * math.pi * 5 + n1 * 4.0))
    s.height = field * 2.0
    s.rgb = paint.mix(dark, base, paint.smoothstep(0.15, 0.85, field))
    s.rgb = s.rgb * (0.85 + 0.3 * n3[:, :, None])
    return s


def boards(s, count, base, vertical=True, groove=0.012, tone=0.12, knots=True, grain_strength=0.35):
    """Wooden boards with grain and dark grooves between them."""
    along = s.ys if vertical else s.xs
    across = s.xs if vertical else s.ys
    length = s.w if vertical else s.h
    span = s.w / count if vertical else s.h / count
    index = numpy.floor(across / span)
    local = across - index * span
    edge = numpy.minimum(local, span - local)
    gap = max(s.px(groove), 0.8)
    face = paint.smoothstep(gap * 0.5, gap * 0.5 + 1.2, edge)
    stretch = (6.0, 1.0) if vertical else (1.0, 6.0)
    grain = s.noise(0.5, 2.0, stretch)
    fine = s.noise(0.1, 1.2, stretch)
    streak = 0.5 + 0.5 * numpy.sin((grain * 14.0 + along / length * 2.0) * math.pi)
    shade = 1.0 + tone * numpy.sin(index * 12.9898 + 3.0) * numpy.cos(index * 4.1 + 1.0)
    wood = paint.colour(base) * shade[:, :, None]
    wood = wood * (1.0 - grain_strength + grain_strength * (0.6 * streak + 0.4 * fine))[:, :, None]
    if knots:
        def draw_knots(d, k):
            for _ in range(int(count * 0.7) + 1):
                kx = s.rng.random() * s.w
                ky = s.rng.random() * s.h
                r = s.px(0.02 + 0.02 * s.rng.random())
                rx, ry = (r, r * 1.8) if vertical else (r * 1.8, r)
                for ox in (-s.w, 0, s.w):
                    for oy in (-s.h, 0, s.h):
                        d.ellipse([(kx + ox - rx) * k, (ky + oy - ry) * k, (kx + ox + rx) * k, (ky + oy + ry) * k],
                                  fill=255)
        ring = s.mask(draw_knots)
        wood = wood * (1.0 - 0.4 * ring[:, :, None])
    groove_colour = paint.colour(base) * 0.25
    s.rgb = paint.mix(groove_colour, wood, face)
    s.height = face * (0.8 + 0.2 * fine)
    return s


def plaster(s, base, stains=(0, 0, 0), crack=True):
    n1 = s.noise(0.5, 2.0)
    n2 = s.noise(0.05, 1.0)
    s.rgb = paint.colour(base) * (0.88 + 0.16 * n1[:, :, None] + 0.06 * n2[:, :, None])
    s.rgb = paint.mix(s.rgb, stains, 0.25 * paint.smoothstep(0.65, 1.0, n1))
    s.height = 0.15 * n2 + 0.1 * n1
    if crack:
        add_cracks(s, 2, (70, 64, 58), 0.6)
    return s


def add_cracks(s, count, ink, strength=0.8):
    """Thin wandering cracks, drawn again one canvas over on every side so
    that a crack running off an edge comes back in at the opposite one."""
    paths = []
    for _ in range(count):
        x = s.rng.random() * s.w
        y = s.rng.random() * s.h
        angle = s.rng.random() * 2 * math.pi
        points = [(x, y)]
        for _ in range(6):
            angle += s.rng.uniform(-0.9, 0.9)
            step = s.px(0.05 + 0.05 * s.rng.random())
            x += math.cos(angle) * step
            y += math.sin(angle) * step
            points.append((x, y))
        paths.append(points)

    def draw(d, k):
        width = max(1, int(k * (1.2 if s.fine else 1.0)))
        for points in paths:
            for ox in (-s.w, 0, s.w):
                for oy in (-s.h, 0, s.h):
                    d.line([((px + ox) * k, (py + oy) * k) for px, py in points], fill=255, width=width)
    m = s.mask(draw)
    s.rgb = paint.mix(s.rgb, ink, m * strength * 0.7)
    s.height = s.height - 0.4 * m


def add_moss(s, amount=0.4, colour=(52, 84, 38), low_bias=0.6):
    n = s.noise(0.25, 1.8)
    bias = low_bias * (s.ys / s.h) + (1.0 - low_bias) * 0.5
    cover = paint.smoothstep(1.0 - amount, 1.05 - amount * 0.5, n * 0.6 + bias * 0.6)
    if hasattr(s, "face"):
        cover = numpy.maximum(cover, (1.0 - s.face) * paint.smoothstep(0.4, 0.7, n))
    fine = s.noise(0.03, 1.0)
    moss = paint.colour(colour) * (0.7 + 0.6 * fine[:, :, None])
    s.rgb = paint.mix(s.rgb, moss, cover * 0.9)
    s.height = s.height + 0.15 * cover * fine


def add_ivy(s, amount=0.35):
    n = s.noise(0.3, 1.5)
    leaves = s.noise(0.025, 0.8)
    top_bias = 1.0 - s.ys / s.h
    cover = paint.smoothstep(0.72 - amount * 0.4, 0.8 - amount * 0.3, n * 0.7 + top_bias * 0.35)
    leaf = paint.smoothstep(0.45, 0.6, leaves) * cover
    green = paint.mix((28, 58, 24), (78, 120, 48), leaves)
    s.rgb = paint.mix(s.rgb, green, leaf)
    s.height = s.height + 0.6 * leaf


def add_frost(s, amount=0.5):
    n = s.noise(0.2, 1.4)
    sparkle = s.noise(0.02, 0.6)
    cover = paint.smoothstep(1.0 - amount, 1.0, n)
    s.rgb = paint.mix(s.rgb, (226, 240, 252), cover * (0.5 + 0.4 * sparkle))


def add_glow_cracks(s, colour=(255, 90, 20), amount=0.35):
    n = s.noise(0.35, 1.6)
    line = 1.0 - numpy.abs(n * 2.0 - 1.0)
    glow = paint.smoothstep(1.0 - amount * 0.15, 1.0, line)
    s.rgb = paint.mix(s.rgb, colour, glow)
    s.height = s.height - 0.5 * glow


def weathering(s, amount=0.25, dark=(20, 18, 16)):
    """Soot and damp toward the bottom of a wall."""
    n = s.noise(0.4, 1.8)
    grime = paint.smoothstep(0.4, 1.0, s.ys / s.h) * (0.5 + 0.5 * n)
    s.rgb = paint.mix(s.rgb, dark, grime * amount)


# ---------------------------------------------------------------- floors


def stones_voronoi(s, count, base, mortar_colour, gap=0.02, tone=0.15, round_top=0.6, tint=0.05):
    index, d1, d2 = paint.cells_voronoi(s.rng, s.h, s.w, count)
    edge = (d2 - d1) * 0.5
    half = max(s.px(gap), 0.8)
    face = paint.smoothstep(half * 0.5, half + 1.0, edge)
    shade = 1.0 + tone * s.rng.uniform(-1, 1, count)[index]
    hue = s.rng.uniform(-1, 1, (count, 3))[index] * tint * 255.0
    n = s.noise(0.2, 1.4)
    stone = paint.colour(base) * shade[:, :, None] * (0.85 + 0.3 * n[:, :, None]) + hue
    s.rgb = paint.mix(mortar_colour, stone, face)
    dome = numpy.clip(edge / (edge + d1 + 1e-9), 0.0, 1.0) ** 0.6
    s.height = face * (1.0 - round_top + round_top * dome)
    return s


def checker(s, count, light, dark, gap=0.01):
    size = s.w / count
    cx = numpy.floor(s.xs / size)
    cy = numpy.floor(s.ys / size)
    parity = (cx + cy) % 2
    lx = s.xs - cx * size
    ly = s.ys - cy * size
    edge = numpy.minimum(numpy.minimum(lx, size - lx), numpy.minimum(ly, size - ly))
    face = paint.smoothstep(0.3, 1.5 + s.px(gap), edge)
    veins = s.noise(0.4, 1.3, (1.0, 2.0))
    vein = paint.smoothstep(0.9, 0.98, 1.0 - numpy.abs(veins * 2.0 - 1.0))
    marble = paint.mix(dark, light, parity)
    marble = paint.mix(marble, paint.mix((200, 196, 190), (60, 58, 64), parity), vein * 0.6)
    s.rgb = paint.mix((40, 38, 40), marble, face)
    s.height = face * 0.6
    return s


def carpet(s, field, border, accent):
    """A woven runner pattern repeating in both directions."""
    period = s.w / 2.0
    u = (s.xs % period) / period
    v = (s.ys % period) / period
    du = numpy.abs(u - 0.5)
    dv = numpy.abs(v - 0.5)
    diamond = du + dv
    rgb = numpy.zeros((s.h, s.w, 3)) + paint.colour(field)
    rgb = paint.mix(rgb, accent, paint.smoothstep(0.02, 0.0, numpy.abs(diamond - 0.32)))
    rgb = paint.mix(rgb, border, paint.smoothstep(0.14, 0.1, diamond))
    rgb = paint.mix(rgb, accent, paint.smoothstep(0.05, 0.03, diamond))
    frame = numpy.minimum(numpy.minimum(u, 1 - u), numpy.minimum(v, 1 - v))
    rgb = paint.mix(rgb, border, paint.smoothstep(0.06, 0.05, frame))
    rgb = paint.mix(rgb, accent, paint.smoothstep(0.015, 0.0, numpy.abs(frame - 0.03)))
    threads = 2 * math.pi * round(s.w / 3.7)
    weave = 0.5 + 0.5 * numpy.sin(s.xs * threads / s.w) * numpy.sin(s.ys * threads / s.h)
    n = s.noise(0.3, 1.5)
    s.rgb = rgb * (0.86 + 0.1 * weave[:, :, None] + 0.1 * n[:, :, None])
    s.height = 0.1 * weave
    return s


def sand(s, base):
    """Sand blown into ripples."""
    n1 = s.noise(0.5, 2.0)
    n2 = s.noise(0.02, 0.6)
    wave = 0.5 + 0.5 * numpy.sin((s.ys / s.h * 9.0 + n1 * 2.5) * 2 * math.pi)
    s.rgb = paint.colour(base) * (0.85 + 0.12 * wave + 0.08 * n2)[:, :, None]
    s.height = 0.4 * wave + 0.2 * n2
    return s


def earth(s, base, pebbles=40):
    n1 = s.noise(0.4, 2.0)
    n2 = s.noise(0.03, 0.8)
    s.rgb = paint.colour(base) * (0.75 + 0.3 * n1 + 0.12 * n2)[:, :, None]
    s.height = 0.5 * n1 + 0.2 * n2

    def draw(d, k):
        for _ in range(pebbles):
            x = s.rng.random() * s.w
            y = s.rng.random() * s.h
            r = s.px(0.01 + 0.015 * s.rng.random())
            for ox in (-s.w, 0, s.w):
                for oy in (-s.h, 0, s.h):
                    d.ellipse([(x + ox - r) * k, (y + oy - r * 0.8) * k,
                               (x + ox + r) * k, (y + oy + r * 0.8) * k], fill=255)
    m = s.mask(draw)
    s.rgb = paint.mix(s.rgb, paint.colour(base) * 1.5 + 10, m * 0.7)
    s.height = s.height + 0.6 * m
    return s


def grass(s):
    n1 = s.noise(0.4, 2.0)
    blades = s.noise(0.015, 0.5, (3.0, 1.0))
    tips = paint.smoothstep(0.55, 0.8, blades)
    base = paint.mix((36, 70, 26), (74, 112, 40), n1)
    s.rgb = paint.mix(base * 0.8, (120, 160, 70), tips * 0.6)
    s.height = 0.5 * blades + 0.3 * n1
    return s


# ---------------------------------------------------------------- ceilings


def beams(s, count, wood, boards_colour):
    boards(s, count * 3, boards_colour, vertical=False, tone=0.1, knots=False)
    period = s.h / count
    local = s.ys % period
    width = period * 0.32
    inside = paint.smoothstep(0.0, 1.5, local) * paint.smoothstep(width, width - 1.5, local)
    grain = s.noise(0.4, 2.0, (1.0, 6.0))
    beam_rgb = paint.colour(wood) * (0.75 + 0.35 * grain[:, :, None])
    s.rgb = paint.mix(s.rgb * 0.8, beam_rgb, inside)
    s.height = s.height * 0.5 + 1.2 * inside * numpy.sin(numpy.clip(local / width, 0, 1) * math.pi) ** 0.3
    return s


def coffers(s, count, wood, panel):
    size = s.w / count
    lx = s.xs % size
    ly = s.ys % size
    edge = numpy.minimum(numpy.minimum(lx, size - lx), numpy.minimum(ly, size - ly)) / size
    frame = paint.smoothstep(0.16, 0.12, edge)
    step = paint.smoothstep(0.24, 0.2, edge)
    grain = s.noise(0.3, 1.8, (1.0, 4.0))
    s.rgb = paint.mix(paint.colour(panel) * (0.8 + 0.3 * grain[:, :, None]),
                      paint.colour(wood) * (0.8 + 0.3 * grain[:, :, None]), frame)
    s.rgb = paint.mix(s.rgb, paint.colour(wood) * 0.6, step * (1 - frame) * 0.7)
    s.height = frame + step * 0.5
    return s


def canvas_stripes(s, count, a, b):
    band = numpy.floor(s.xs / (s.w / count)) % 2
    weave = s.noise(0.02, 0.5)
    sag = s.noise(0.5, 2.0)
    rgb = paint.mix(a, b, band)
    s.rgb = rgb * (0.78 + 0.18 * sag[:, :, None] + 0.08 * weave[:, :, None])
    s.height = sag
    return s


# ---------------------------------------------------------------- shapes on walls


def door_box(s, width=0.62, height=0.82):
    """Left, top, right, bottom of a centred doorway, in pixels."""
    w = s.px(width)
    h = s.px(height)
    left = (s.w - w) / 2.0
    return left, s.h - h, left + w, float(s.h)


def arch_mask(s, box, arch=True, grow=0.0):
    left, top, right, bottom = box
    left -= grow
    right += grow
    top -= grow

    def draw(d, k):
        radius = (right - left) / 2.0
        if arch:
            d.rectangle([left * k, (top + radius) * k, right * k, bottom * k], fill=255)
            d.ellipse([left * k, top * k, right * k, (top + 2 * radius) * k], fill=255)
        else:
            d.rectangle([left * k, top * k, right * k, bottom * k], fill=255)
    return s.mask(draw)


def door(s, leaf="oak", arch=True, frame="stone", frame_colour=(150, 146, 138), width=0.62,
         height=0.82, bands=True, studs=True, knocker=True, painted=None):
    """Draws a doorway with its frame and door leaf in the middle of the wall."""
    box = door_box(s, width, height)
    outer = arch_mask(s, box, arch, grow=s.px(0.06))
    inner = arch_mask(s, box, arch)
    n = s.noise(0.1, 1.2)
    if frame == "stone":
        frame_rgb = paint.colour(frame_colour) * (0.85 + 0.3 * n[:, :, None])
        # Voussoirs: radial joints around the opening.
        cx = (box[0] + box[2]) / 2.0
        cy = box[1] + (box[2] - box[0]) / 2.0 if arch else box[1]
        angle = numpy.arctan2(s.ys - cy, s.xs - cx)
        joints = numpy.abs(numpy.sin(angle * 7.0))
        joint = paint.smoothstep(0.08, 0.0, joints) * (s.ys < cy)
        ring_rows = numpy.abs(numpy.sin((s.ys - box[1]) / s.px(0.14) * math.pi))
        side_joint = paint.smoothstep(0.1, 0.0, ring_rows) * (s.ys >= cy)
        frame_rgb = paint.mix(frame_rgb, frame_rgb * 0.45, numpy.maximum(joint, side_joint) * 0.8)
    else:
        frame_rgb = paint.colour(frame_colour) * (0.8 + 0.3 * n[:, :, None])
    ring = outer * (1.0 - inner)
    s.rgb = paint.mix(s.rgb, frame_rgb, ring)
    s.height = s.height * (1 - ring) + ring * 1.1
    # The leaf.
    left, top, right, bottom = box
    leaf_surface = Surface(s.h, s.w, s.rng, s.fine)
    planks = 5 if s.fine else 4
    span_px = right - left
    if leaf == "iron":
        leaf_surface.rgb = numpy.zeros((s.h, s.w, 3)) + paint.colour((78, 80, 86))
        m = s.noise(0.2, 1.5)
        leaf_surface.rgb = leaf_surface.rgb * (0.75 + 0.4 * m[:, :, None])
        rust = s.noise(0.12, 1.3)
        leaf_surface.rgb = paint.mix(leaf_surface.rgb, (110, 60, 30), paint.smoothstep(0.65, 0.9, rust) * 0.6)
        leaf_surface.height = 0.2 * m
    elif leaf == "slab":
        rock(leaf_surface, (120, 116, 108), (60, 58, 56), 0.5, ridges=False)
        leaf_surface.height = leaf_surface.height * 0.2
    else:
        colours = {"oak": (112, 76, 44), "grey": (96, 92, 82), "dark": (70, 50, 34),
                   "red": (128, 52, 40), "green": (50, 92, 60), "blue": (50, 70, 112)}
        base = painted or colours.get(leaf, (112, 76, 44))
        boards(leaf_surface, int(round(s.w / span_px * planks)), base, vertical=True, tone=0.08)
        # Boards measured from the door's own left edge.
        shift = int(round(left)) % max(1, int(round(span_px / planks)))
        leaf_surface.rgb = numpy.roll(leaf_surface.rgb, shift, axis=1)
        leaf_surface.height = numpy.roll(leaf_surface.height, shift, axis=1)
    # Inner shadow near the frame.
    depth = arch_mask(s, box, arch, grow=-s.px(0.02))
    leaf_rgb = leaf_surface.rgb * (0.55 + 0.45 * depth[:, :, None])
    s.rgb = paint.mix(s.rgb, leaf_rgb, inner)
    s.height = s.height * (1 - inner) + inner * (0.3 + 0.3 * leaf_surface.height)

    metal = (46, 46, 50) if leaf != "iron" else (58, 60, 66)
    if bands:
        def draw_bands(d, k):
            for f in (0.2, 0.75):
                y = top + (bottom - top) * f
                d.rectangle([left * k, (y - s.px(0.025)) * k, right * k, (y + s.px(0.025)) * k], fill=255)
        m = s.mask(draw_bands) * inner
        s.rgb = paint.mix(s.rgb, metal, m)
        s.height = s.height + 0.3 * m
    if studs:
        def draw_studs(d, k):
            r = s.px(0.012)
            rows = (0.2, 0.75) if bands else (0.15, 0.4, 0.65, 0.9)
            for f in rows:
                y = top + (bottom - top) * f
                for i in range(6):
                    x = left + span_px * (i + 0.5) / 6
                    d.ellipse([(x - r) * k, (y - r) * k, (x + r) * k, (y + r) * k], fill=255)
        m = s.mask(draw_studs) * inner
        s.rgb = paint.mix(s.rgb, (150, 146, 130), m)
        s.height = s.height + 0.4 * m
    if knocker:
        cx = left + span_px * 0.78
        cy = top + (bottom - top) * 0.5
        r = s.px(0.03)

        def draw_ring(d, k):
            d.ellipse([(cx - r) * k, (cy - r) * k, (cx + r) * k, (cy + r) * k],
                      outline=255, width=max(1, int(s.px(0.012) * k)))
        m = s.mask(draw_ring)
        s.rgb = paint.mix(s.rgb, (176, 142, 70), m)
        s.height = s.height + 0.5 * m
    s.door_box = box
    return s


def sign(s, icon, board=(92, 62, 36), paint_colour=(222, 186, 90)):
    """A hanging sign above the door with a painted emblem."""
    left, top, right, bottom = s.door_box
    cx = (left + right) / 2.0
    bw = s.px(0.66)
    bh = s.px(0.21)
    y0 = top - bh - s.px(0.05)
    box = (cx - bw / 2, y0, cx + bw / 2, y0 + bh)

    def draw_board(d, k):
        d.rounded_rectangle([box[0] * k, box[1] * k, box[2] * k, box[3] * k], radius=int(s.px(0.02) * k) + 1, fill=255)
    m = s.mask(draw_board)
    grain = s.noise(0.2, 1.5, (1.0, 4.0))
    s.rgb = paint.mix(s.rgb, paint.colour(board) * (0.8 + 0.35 * grain[:, :, None]), m)
    s.height = s.height * (1 - m) + m * 1.3

    def draw_edge(d, k):
        d.rounded_rectangle([box[0] * k, box[1] * k, box[2] * k, box[3] * k], radius=int(s.px(0.02) * k) + 1,
                            outline=255, width=max(1, int(s.px(0.012) * k)))
    e = s.mask(draw_edge)
    s.rgb = paint.mix(s.rgb, (60, 40, 22), e)
    ix, iy, size = cx, y0 + bh / 2.0, bh * 0.38
    m = s.mask(lambda d, k: draw_icon(d, k, icon, ix, iy, size))
    s.rgb = paint.mix(s.rgb, paint_colour, m)
    s.height = s.height + 0.2 * m


def draw_icon(d, k, icon, cx, cy, r):
    """Small emblems for shop signs, drawn in one colour."""
    def pt(x, y):
        return ((cx + x * r) * k, (cy + y * r) * k)

    def box(x0, y0, x1, y1):
        return [pt(x0, y0)[0], pt(x0, y0)[1], pt(x1, y1)[0], pt(x1, y1)[1]]
    w = max(1, int(r * k * 0.22))
    if icon == "mug":
        d.rectangle(box(-0.6, -0.7, 0.35, 0.9), fill=255)
        d.ellipse(box(0.1, -0.35, 0.95, 0.5), outline=255, width=w)
        d.ellipse(box(-0.75, -1.0, 0.5, -0.45), fill=255)
    elif icon == "bed":
        d.rectangle(box(-1.4, 0.0, 1.4, 0.45), fill=255)
        d.rectangle(box(-1.4, -0.9, -1.1, 0.9), fill=255)
        d.rectangle(box(1.1, -0.4, 1.4, 0.9), fill=255)
        d.ellipse(box(-1.0, -0.45, -0.4, 0.05), fill=255)
    elif icon == "coin":
        for i, x in enumerate((-0.9, 0.0, 0.9)):
            d.ellipse(box(x - 0.55, -0.55 + 0.15 * i, x + 0.55, 0.55 + 0.15 * i), fill=255)
    elif icon == "anvil":
        d.polygon([pt(-1.3, -0.6), pt(1.1, -0.6), pt(0.6, -0.1), pt(0.3, 0.1), pt(0.6, 0.8),
                   pt(-0.7, 0.8), pt(-0.4, 0.1), pt(-0.6, -0.2)], fill=255)
    elif icon == "star":
        points = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = 1.0 if i % 2 == 0 else 0.42
            points.append(pt(math.cos(a) * rr, math.sin(a) * rr))
        d.polygon(points, fill=255)
    elif icon == "bag":
        d.ellipse(box(-0.8, -0.3, 0.8, 1.0), fill=255)
        d.polygon([pt(-0.35, -0.2), pt(0.35, -0.2), pt(0.55, -0.8), pt(-0.55, -0.8)], fill=255)
    elif icon == "cross":
        d.rectangle(box(-0.22, -1.0, 0.22, 1.0), fill=255)
        d.rectangle(box(-0.75, -0.45, 0.75, -0.05), fill=255)


def bars(s, count, colour_rgb, thickness=0.035, cross=(0.18, 0.82), frame=True, spikes=False,
         horizontal=None, rust=0.0):
    """Vertical bars with cross pieces; everything between them is clear."""
    def draw(d, k):
        t = s.px(thickness)
        for i in range(count):
            x = (i + 0.5) * s.w / count
            d.rectangle([(x - t / 2) * k, 0, (x + t / 2) * k, s.h * k], fill=255)
        for f in cross:
            y = s.h * f
            d.rectangle([0, (y - t / 2) * k, s.w * k, (y + t / 2) * k], fill=255)
        if horizontal:
            for i in range(horizontal):
                y = (i + 0.5) * s.h / horizontal
                d.rectangle([0, (y - t / 2) * k, s.w * k, (y + t / 2) * k], fill=255)
        if spikes:
            for i in range(count):
                x = (i + 0.5) * s.w / count
                d.polygon([((x - t) * k, (s.h - s.px(0.08)) * k), ((x + t) * k, (s.h - s.px(0.08)) * k),
                           (x * k, s.h * k)], fill=255)
    m = s.mask(draw)
    if spikes:
        m[-max(1, int(s.px(0.04))):, :] = numpy.minimum(m[-max(1, int(s.px(0.04))):, :], 1.0)
    n = s.noise(0.1, 1.2)
    metal = paint.colour(colour_rgb) * (0.75 + 0.4 * n[:, :, None])
    if rust:
        r = s.noise(0.15, 1.4)
        metal = paint.mix(metal, (120, 62, 30), paint.smoothstep(1.0 - rust, 1.0, r) * 0.8)
    # Round bars: lighter in the middle of each bar.
    t = s.px(thickness)
    phase = ((s.xs + 0.0) % (s.w / count)) - s.w / count / 2.0
    roundness = numpy.clip(1.0 - numpy.abs(phase) / (t / 2 + 1e-9), 0.0, 1.0)
    metal = metal * (0.7 + 0.5 * roundness[:, :, None])
    s.rgb = metal
    s.height = m
    s.alpha = m
    if frame:
        top = s.px(0.05)
        band = paint.smoothstep(top + 1, top - 1, s.ys)
        s.rgb = paint.mix(s.rgb, paint.colour(colour_rgb) * 0.8, band)
        s.alpha = numpy.maximum(s.alpha, band)
    return s


def lattice(s, count, colour_rgb, thickness=0.025):
    """A diamond grille (transparent between the strips)."""
    def draw(d, k):
        t = max(1, int(s.px(thickness) * k))
        step = s.w / count
        for i in range(-count, 2 * count + 1):
            x = i * step
            d.line([(x * k, 0), ((x + s.h) * k, s.h * k)], fill=255, width=t)
            d.line([(x * k, 0), ((x - s.h) * k, s.h * k)], fill=255, width=t)
        d.rectangle([0, 0, s.w * k, s.px(0.04) * k], fill=255)
        d.rectangle([0, (s.h - s.px(0.04)) * k, s.w * k, s.h * k], fill=255)
    m = s.mask(draw)
    n = s.noise(0.1, 1.2)
    s.rgb = paint.colour(colour_rgb) * (0.75 + 0.4 * n[:, :, None])
    s.height = m
    s.alpha = m
    return s


def foliage(s, density=0.55, gaps=True):
    """Leafy thicket; with gaps the clear parts let the view through."""
    big = s.noise(0.35, 2.0)
    leaves = s.noise(0.03, 0.8)
    mid = s.noise(0.09, 1.2)
    field = 0.5 * big + 0.3 * mid + 0.2 * leaves
    cover = paint.smoothstep(1.0 - density - 0.05, 1.0 - density + 0.05, field)
    s.rgb = paint.mix((18, 40, 16), (84, 130, 52), paint.smoothstep(0.3, 0.9, leaves * 0.6 + mid * 0.4))
    s.rgb = s.rgb * (0.6 + 0.5 * big[:, :, None])
    s.height = field * 2.0
    if gaps:
        s.alpha = cover
    return s


def trees(s, count=5):
    """A wall of tree trunks with foliage above and undergrowth below."""
    foliage(s, density=1.0, gaps=False)
    s.rgb = s.rgb * 0.55
    bark = s.noise(0.05, 1.0, (5.0, 1.0))

    trunks = [((i + 0.3 + 0.4 * s.rng.random()) * s.w / count, s.px(0.06 + 0.05 * s.rng.random()))
              for i in range(count)]

    def draw(d, k):
        for x, r in trunks:
            for ox in (-s.w, 0, s.w):
                cx = x + ox
                points = [((cx - r * 1.5) * k, s.h * k), ((cx - r) * k, s.h * 0.85 * k), ((cx - r * 0.8) * k, 0),
                          ((cx + r * 0.8) * k, 0), ((cx + r) * k, s.h * 0.85 * k), ((cx + r * 1.5) * k, s.h * k)]
                d.polygon(points, fill=255)
    m = s.mask(draw)
    trunk = paint.mix((46, 34, 24), (104, 80, 58), bark)
    s.rgb = paint.mix(s.rgb, trunk, m)
    s.height = s.height * (1 - m) + m * (1.5 + 0.5 * bark)
    canopy = paint.smoothstep(0.35, 0.0, s.ys / s.h) * paint.smoothstep(0.3, 0.7, s.noise(0.15, 1.5))
    green = paint.mix((30, 64, 24), (90, 136, 56), s.noise(0.03, 0.8))
    s.rgb = paint.mix(s.rgb, green, canopy)
    under = paint.smoothstep(0.8, 1.0, s.ys / s.h) * paint.smoothstep(0.4, 0.6, s.noise(0.06, 1.0))
    s.rgb = paint.mix(s.rgb, green * 0.8, under)
    return s


def logs(s, count, base=(104, 76, 50)):
    """Upright logs side by side, pointed at the top, bound with rope."""
    span = s.w / count
    local = (s.xs % span) / span
    index = numpy.floor(s.xs / span)
    roundness = numpy.sqrt(numpy.clip(1.0 - (local * 2.0 - 1.0) ** 2, 0.0, 1.0))
    top = s.px(0.12) * numpy.abs(local * 2.0 - 1.0) + s.px(0.02) * numpy.sin(index * 7.0)
    body = paint.smoothstep(top - 1.0, top + 1.0, s.ys)
    bark = s.noise(0.06, 1.0, (5.0, 1.0))
    tone = 1.0 + 0.12 * numpy.sin(index * 3.7)
    wood = paint.colour(base) * (tone * (0.55 + 0.45 * roundness) * (0.75 + 0.4 * bark))[:, :, None]
    s.rgb = paint.mix((14, 14, 18), wood, body)
    s.height = body * roundness * 1.5
    for f in (0.3, 0.72):
        y = s.h * f
        rope = paint.smoothstep(s.px(0.022), s.px(0.012), numpy.abs(s.ys - y))
        twist = 0.6 + 0.4 * numpy.sin(s.xs * (2 * math.pi * round(s.w / 7.0) / s.w) + s.ys * 0.9)
        s.rgb = paint.mix(s.rgb, paint.colour((150, 126, 80)) * twist[:, :, None], rope * body)
        s.height = s.height + rope * 0.5
    return s


def basalt_columns(s, count):
    span = s.w / count
    local = (s.xs % span) / span
    index = numpy.floor(s.xs / span)
    facet = numpy.abs(local * 2.0 - 1.0)
    joints = paint.smoothstep(0.9, 0.97, facet)
    breaks = numpy.zeros_like(local)
    for c in range(count):
        for _ in range(2):
            y = s.rng.random() * s.h
            breaks += (index == c) * paint.smoothstep(s.px(0.012), 0.0, numpy.abs(s.ys - y))
    n = s.noise(0.15, 1.4)
    light = numpy.where(local < 0.5, 1.0, 0.7)
    s.rgb = numpy.zeros((s.h, s.w, 3)) + paint.colour((52, 50, 54))
    s.rgb = s.rgb * (light * (0.7 + 0.5 * n))[:, :, None]
    s.rgb = paint.mix(s.rgb, (12, 10, 12), numpy.clip(joints + breaks, 0, 1))
    s.height = (1.0 - joints) * (1.0 - 0.5 * facet) - breaks * 0.5
    return s


def windows(s, boxes, frame=(60, 42, 28), glass=(40, 52, 70), lit=False, shutters=None, sill=(170, 160, 140)):
    """Window openings with frames, crossbars and optional shutters."""
    for (x0, y0, x1, y1) in boxes:
        bx = (s.px(x0), s.px(y0), s.px(x1), s.px(y1))

        def draw_outer(d, k, bx=bx):
            d.rectangle([(bx[0] - s.px(0.02)) * k, (bx[1] - s.px(0.02)) * k,
                         (bx[2] + s.px(0.02)) * k, (bx[3] + s.px(0.03)) * k], fill=255)

        def draw_inner(d, k, bx=bx):
            d.rectangle([bx[0] * k, bx[1] * k, bx[2] * k, bx[3] * k], fill=255)
        outer = s.mask(draw_outer)
        inner = s.mask(draw_inner)
        s.rgb = paint.mix(s.rgb, frame, outer)
        gy = (s.ys - bx[1]) / max(bx[3] - bx[1], 1)
        pane = paint.mix(glass, paint.colour(glass) * 1.6 + 20, numpy.clip(1 - gy, 0, 1) * 0.5)
        if lit:
            pane = paint.mix((255, 196, 96), (200, 120, 40), gy)
        s.rgb = paint.mix(s.rgb, pane, inner)
        cx = (bx[0] + bx[2]) / 2
        cy = (bx[1] + bx[3]) / 2
        t = max(s.px(0.012), 0.8)
        cross = inner * numpy.maximum(paint.smoothstep(t, t * 0.4, numpy.abs(s.xs - cx)),
                                      paint.smoothstep(t, t * 0.4, numpy.abs(s.ys - cy)))
        s.rgb = paint.mix(s.rgb, frame, cross)
        s.height = s.height * (1 - outer) + outer * 0.9 - inner * 0.5 + cross * 0.4
        if shutters:
            wdt = bx[2] - bx[0]
            for side in (-1, 1):
                sx0 = bx[0] - wdt * 0.55 if side < 0 else bx[2] + s.px(0.01)
                sx1 = sx0 + wdt * 0.5

                def draw_shutter(d, k, sx0=sx0, sx1=sx1, bx=bx):
                    d.rectangle([sx0 * k, bx[1] * k, sx1 * k, bx[3] * k], fill=255)
                m = s.mask(draw_shutter)
                slats = 0.75 + 0.25 * numpy.sin((s.ys - bx[1]) / max(s.px(0.018), 1.0) * math.pi)
                s.rgb = paint.mix(s.rgb, paint.colour(shutters) * slats[:, :, None], m)
                s.height = s.height * (1 - m) + m * (0.8 + 0.2 * slats)


def timber_frame(s, beam=(62, 40, 26), width=0.045):
    """Dark oak beams of a half-timbered house front, over plaster."""
    t = s.px(width)

    def draw(d, k):
        for y in (0.04, 0.5, 0.96):
            d.rectangle([0, (s.px(y) - t / 2) * k, s.w * k, (s.px(y) + t / 2) * k], fill=255)
        posts = 4
        for i in range(posts):
            x = (i + 0.0) * s.w / posts
            d.rectangle([(x - t / 2) * k, 0, (x + t / 2) * k, s.h * k], fill=255)
            if i == posts - 1:
                d.rectangle([(s.w - t / 2) * k, 0, (s.w + t / 2) * k, s.h * k], fill=255)
            x1 = x + s.w / posts
            for y0, y1 in ((0.5, 0.96),):
                d.line([(x * k, s.px(y1) * k), ((x + x1) / 2 * k, s.px(y0) * k)], fill=255, width=max(1, int(t * k)))
                d.line([(x1 * k, s.px(y1) * k), ((x + x1) / 2 * k, s.px(y0) * k)], fill=255, width=max(1, int(t * k)))
    m = s.mask(draw)
    grain = s.noise(0.3, 1.8, (1.0, 5.0))
    s.rgb = paint.mix(s.rgb, paint.colour(beam) * (0.75 + 0.4 * grain[:, :, None]), m)
    s.height = s.height * (1 - m) + m * 1.0


def niches(s, count, skulls=True):
    """Burial niches with bones, in a row along the wall."""
    span = s.w / count
    for i in range(count):
        cx = (i + 0.5) * span
        box = (cx - span * 0.3, s.px(0.3), cx + span * 0.3, s.px(0.7))

        def draw(d, k, box=box):
            r = (box[2] - box[0]) / 2
            d.rectangle([box[0] * k, (box[1] + r * 0.6) * k, box[2] * k, box[3] * k], fill=255)
            d.ellipse([box[0] * k, box[1] * k, box[2] * k, (box[1] + r * 1.2) * k], fill=255)
        m = s.mask(draw)
        depth = paint.smoothstep(box[3], box[1], s.ys)
        s.rgb = paint.mix(s.rgb, paint.mix((8, 8, 10), (30, 28, 26), depth), m)
        s.height = s.height * (1 - m) - m * 0.6
        if skulls:
            sy = box[3] - s.px(0.08)
            r = s.px(0.055)

            def draw_skull(d, k, cx=cx, sy=sy, r=r):
                d.ellipse([(cx - r) * k, (sy - r) * k, (cx + r) * k, (sy + r * 0.8) * k], fill=255)
                d.rectangle([(cx - r * 0.5) * k, (sy + r * 0.5) * k, (cx + r * 0.5) * k, (sy + r * 1.1) * k], fill=255)
            sk = s.mask(draw_skull)

            def draw_eyes(d, k, cx=cx, sy=sy, r=r):
                for ex in (-0.38, 0.38):
                    d.ellipse([(cx + (ex - 0.22) * r) * k, (sy - 0.1 * r) * k,
                               (cx + (ex + 0.22) * r) * k, (sy + 0.32 * r) * k], fill=255)
            ey = s.mask(draw_eyes)
            s.rgb = paint.mix(s.rgb, (196, 186, 160), sk)
            s.rgb = paint.mix(s.rgb, (20, 16, 14), ey * sk)
            s.height = s.height + sk * 0.7
