"""Lays out the encounter sprite sheet, data/images/encounters/encounters.png.

Frames are 64 x 128 pixels, 8 to a row: frame n at (64 (n mod 8), 128 (n div
8)). The animation table of the status header uses frames 0 to 103, so the
sheet is 512 x 1664 (13 rows), RGBA and clear around each figure.

Each run of frames that one animation range shows holds one creature, drawn
here from simple shapes: it stands on the frame's bottom edge (fliers hover
just above it) and moves a little from frame to frame of its run (a step, a
sway, a raised arm, a wing beat). Everything is computed, nothing random, so
the sheet is the same on every run.
"""
import math
import pathlib

import numpy

import common
from pictures import paint

FRAME_W, FRAME_H = 64, 128
PER_ROW = 8
FRAME_COUNT = 104
GROUND = FRAME_H - 1
OUTLINE = (22, 18, 26)


class Canvas:
    """One frame, painted shape by shape (each anti-aliased) over the last."""

    def __init__(self):
        self.px = numpy.zeros((FRAME_H, FRAME_W, 4))

    def _layer(self, colour, draw):
        mask = paint.shape_mask(FRAME_H, FRAME_W, draw, supersample=4)
        alpha = self.px[:, :, 3] / 255.0
        paint.blend(self.px, paint.colour(colour), mask)
        self.px[:, :, 3] = (alpha + mask * (1.0 - alpha)) * 255.0

    def ell(self, colour, cx, cy, rx, ry):
        self._layer(colour, lambda d, s: d.ellipse([(cx - rx) * s, (cy - ry) * s, (cx + rx) * s, (cy + ry) * s], fill=255))

    def poly(self, colour, points):
        self._layer(colour, lambda d, s: d.polygon([(x * s, y * s) for x, y in points], fill=255))

    def line(self, colour, points, width):
        def draw(d, s):
            d.line([(x * s, y * s) for x, y in points], fill=255, width=max(1, int(width * s)), joint="curve")
            r = width / 2.0
            for x, y in (points[0], points[-1]):
                d.ellipse([(x - r) * s, (y - r) * s, (x + r) * s, (y + r) * s], fill=255)
        self._layer(colour, draw)

    def finish(self):
        """Hardens the edge to whole pixels and rims the figure in a dark line."""
        solid = self.px[:, :, 3] >= 110
        grown = solid.copy()
        grown[1:, :] |= solid[:-1, :]
        grown[:-1, :] |= solid[1:, :]
        grown[:, 1:] |= solid[:, :-1]
        grown[:, :-1] |= solid[:, 1:]
        rim = grown & ~solid
        rim[GROUND, :] = False
        self.px[:, :, 3] = numpy.where(solid, 255.0, 0.0)
        self.px[rim, :3] = OUTLINE
        self.px[rim, 3] = 255.0
        self.px[0, :, :] = 0.0
        self.px[:, 0, :] = 0.0
        self.px[:, -1, :] = 0.0
        return self.px


def dark(c, t=0.35):
    return tuple(paint.mix(c, (0, 0, 0), t))


def light(c, t=0.3):
    return tuple(paint.mix(c, (255, 255, 255), t))


def phase(step, count):
    # A quarter turn in, so the two frames of a two-frame run swing opposite ways.
    return 2.0 * math.pi * step / count + math.pi / 2 if count > 1 else 0.0


# ------------------------------------------------------------------ bodies


def humanoid(c, step, count, height=72, bulk=1.0, skin=(214, 170, 130), shirt=(110, 80, 60),
             legs=(70, 60, 50), head="bare", hat=(90, 70, 50), weapon=None, metal=(180, 184, 196),
             robe=False, wings=None, tail=None, hover=0.0, eyes=(20, 20, 20), beard=None):
    ph = phase(step, count)
    ground = GROUND - hover - (abs(math.sin(ph)) * 3 if hover else 0)
    sway = math.sin(ph) * 1.5
    stride = math.sin(ph) * height * 0.07
    lift = 0.5 + 0.5 * math.cos(ph)
    cx = 32 + sway
    hip = ground - height * 0.46
    shoulder = ground - height * 0.76
    head_r = height * 0.085 * (1.0 + 0.25 * (bulk - 1.0))
    head_y = shoulder - head_r * 0.9
    # big bodies grow taller rather than wider, so arms and weapons stay inside the frame
    half_sh = min(height * 0.17 * bulk, 14.0)
    half_hip = min(height * 0.12 * bulk, 10.5)
    limb = min(max(3.0, height * 0.075 * bulk), 7.0)
    if wings:
        beat = math.sin(ph) * 8
        span = min(26.0, 29.0 - half_sh)
        for side in (-1, 1):
            c.poly(wings, [(cx + side * half_sh * 0.5, shoulder + 4), (cx + side * (half_sh + span * 0.85), shoulder - 18 - beat),
                           (cx + side * (half_sh + span), shoulder + 10 - beat * 0.5), (cx + side * (half_sh + span * 0.45), shoulder + 6),
                           (cx + side * (half_sh + span * 0.4), shoulder + 22 - beat * 0.3)])
    if tail:
        c.line(tail, [(cx, hip), (cx + 12, hip + 10 + stride * 0.5), (cx + 18, hip + 2)], 2.5)
    if robe:
        c.poly(shirt, [(cx - half_sh, shoulder), (cx + half_sh, shoulder),
                       (cx + half_hip * 1.9 + stride * 0.3, ground), (cx - half_hip * 1.9 + stride * 0.3, ground)])
        c.poly(dark(shirt), [(cx - 1.5, shoulder + 6), (cx + 1.5, shoulder + 6), (cx + 3 + stride * 0.3, ground), (cx - 3 + stride * 0.3, ground)])
    else:
        for side, s in ((-1, stride), (1, -stride)):
            foot = (cx + side * half_hip * 0.7 + s, ground - limb * 0.5)
            knee = (cx + side * half_hip * 0.7 + s * 0.5, (hip + ground) / 2)
            c.line(legs, [(cx + side * half_hip * 0.55, hip), knee, foot], limb)
            c.ell(dark(legs, 0.5), foot[0] + side * 1.5, ground - limb * 0.35, limb * 0.75, limb * 0.38)
        c.poly(shirt, [(cx - half_sh, shoulder), (cx + half_sh, shoulder), (cx + half_hip, hip + 3), (cx - half_hip, hip + 3)])
        c.line(dark(shirt, 0.5), [(cx - half_hip, hip), (cx + half_hip, hip)], 2)
    # back arm swings with the step, the front arm lifts its weapon
    back_hand = (max(cx - half_sh - 2 - stride * 0.3, 6.0), shoulder + height * 0.3)
    c.line(dark(shirt, 0.15), [(cx - half_sh + 1, shoulder + 2), back_hand], limb * 0.9)
    c.ell(skin, back_hand[0], back_hand[1], limb * 0.5, limb * 0.5)
    angle = math.radians(20 + 70 * lift) if weapon else math.radians(15 + 10 * lift)
    arm_len = height * 0.3
    hand = (cx + half_sh + 1 + math.sin(angle) * arm_len * 0.5, shoulder + 2 + math.cos(angle) * arm_len)
    if weapon:
        hand = (cx + half_sh + 2 + math.sin(angle) * arm_len * 0.35, shoulder + 2 + math.cos(angle) * arm_len * (1.2 - lift * 0.5))
    hand = (min(hand[0], FRAME_W - 10.0), hand[1])
    draw_weapon(c, weapon, hand, lift, height, metal)
    c.line(dark(shirt, 0.15), [(cx + half_sh - 1, shoulder + 2), hand], limb * 0.9)
    c.ell(skin, hand[0], hand[1], limb * 0.5, limb * 0.5)
    draw_head(c, head, cx, head_y, head_r, skin, hat, metal, eyes, beard, step)


def draw_weapon(c, weapon, hand, lift, height, metal):
    hx, hy = hand
    up = 8 + lift * 10
    if weapon == "sword":
        c.line(metal, [(hx, hy), (hx + 4, hy - height * 0.35)], 2.5)
        c.line((120, 90, 40), [(hx - 3, hy - 2), (hx + 3, hy - 1)], 2)
    elif weapon == "club":
        c.line((120, 84, 48), [(hx, hy + 2), (hx + 6, hy - up - 8)], 4)
        c.ell((100, 70, 40), hx + 6, hy - up - 10, 4, 5)
    elif weapon == "staff":
        c.line((130, 96, 56), [(hx, hy - height * 0.45), (hx, GROUND - 1)], 2.5)
    elif weapon == "spear":
        c.line((130, 96, 56), [(hx - 1, hy + 14), (hx + 2, hy - height * 0.5)], 2)
        c.poly(metal, [(hx + 0.5, hy - height * 0.5), (hx + 2, hy - height * 0.5 - 8), (hx + 4.5, hy - height * 0.5)])
    elif weapon == "axe":
        c.line((120, 84, 48), [(hx, hy + 2), (hx + 3, hy - up - 6)], 3)
        c.poly(metal, [(hx + 3, hy - up - 8), (hx + 10, hy - up - 12), (hx + 10, hy - up + 1), (hx + 3, hy - up - 2)])
    elif weapon == "knife":
        c.line(metal, [(hx, hy), (hx + 3, hy - 8)], 2)
    elif weapon == "lantern":
        c.line((60, 50, 40), [(hx, hy), (hx, hy + 5)], 1.2)
        c.ell((255, 214, 90), hx, hy + 8, 3, 3.5)
    elif weapon == "shovel":
        c.line((120, 84, 48), [(hx, hy - 16), (hx + 2, hy + 14)], 2)
        c.poly(metal, [(hx - 2, hy + 14), (hx + 6, hy + 14), (hx + 3, hy + 22)])
    elif weapon == "claws":
        for k in (-2, 0, 2):
            c.line((230, 226, 210), [(hx + k, hy), (hx + k + 2, hy - 5)], 1)
    elif weapon == "mug":
        c.poly((150, 110, 60), [(hx - 2, hy - 7), (hx + 4, hy - 7), (hx + 4, hy), (hx - 2, hy)])
    elif weapon == "basket":
        c.ell((230, 226, 214), hx + 2, hy + 4, 6, 3)
        c.poly((160, 120, 70), [(hx - 5, hy + 4), (hx + 9, hy + 4), (hx + 7, hy + 10), (hx - 3, hy + 10)])


def draw_head(c, head, cx, hy, r, skin, hat, metal, eyes, beard, step):
    if head in ("hood", "cowl"):
        c.ell(hat, cx, hy - 1, r * 1.45, r * 1.4)
        c.poly(hat, [(cx - r * 1.3, hy), (cx, hy - r * 2.4), (cx + r * 1.3, hy)])
        face = (30, 24, 30) if head == "cowl" else skin
        c.ell(face, cx + 1, hy + 1, r * 0.8, r * 0.9)
    elif head == "skull":
        c.ell((226, 220, 196), cx, hy, r, r * 1.1)
        c.line((226, 220, 196), [(cx - r * 0.5, hy + r), (cx + r * 0.5, hy + r)], r * 0.6)
    elif head in ("snout", "rat", "bull"):
        c.ell(skin, cx, hy, r * 1.05, r)
        c.poly(skin, [(cx, hy - r * 0.6), (cx + r * 2.0, hy + r * 0.2), (cx + r * 1.9, hy + r * 0.7), (cx, hy + r * 0.8)])
        c.ell((30, 20, 20), cx + r * 1.95, hy + r * 0.35, 1.2, 1.2)
        if head == "bull":
            for side in (-1, 1):
                c.poly((230, 220, 190), [(cx + side * r * 0.6, hy - r * 0.5), (cx + side * r * 2.0, hy - r * 1.8), (cx + side * r * 1.0, hy - r * 0.2)])
        else:
            ear = r * (1.0 if head == "rat" else 0.7)
            c.ell(dark(skin, 0.2), cx - r * 0.3, hy - r * 0.9, ear * 0.5, ear * 0.7)
            c.poly(dark(skin, 0.2), [(cx + r * 0.1, hy - r * 0.5), (cx + r * 0.5, hy - r * 1.9), (cx + r * 0.9, hy - r * 0.4)])
    else:
        c.ell(skin, cx, hy, r, r * 1.08)
    if head in ("ears", "horns"):
        for side in (-1, 1):
            if head == "ears":
                c.poly(skin, [(cx + side * r * 0.8, hy - r * 0.2), (cx + side * r * 2.0, hy - r * 0.9), (cx + side * r * 0.9, hy + r * 0.4)])
            else:
                c.poly((70, 40, 30), [(cx + side * r * 0.4, hy - r * 0.7), (cx + side * r * 1.2, hy - r * 2.0), (cx + side * r * 0.9, hy - r * 0.4)])
    if head in ("hood", "cowl", "skull", "bare", "ears", "horns", "crown", "helm", "hat", "cap", "hair"):
        ey = hy - r * 0.05
        socket = (28, 20, 20) if head != "skull" else (40, 30, 30)
        size = 1.1 if head != "skull" else r * 0.3
        for side in (-1, 1):
            c.ell(eyes if head != "skull" else socket, cx + side * r * 0.4 + 1, ey, size, size)
    else:
        c.ell(eyes, cx + r * 0.4, hy - r * 0.3, 1.1, 1.1)
    if beard:
        c.poly(beard, [(cx - r * 0.9, hy + r * 0.2), (cx + r * 0.9, hy + r * 0.2), (cx + 1, hy + r * 2.0)])
    if head == "helm":
        c.poly(metal, [(cx - r * 1.1, hy - r * 0.15), (cx - r * 1.0, hy - r * 1.0), (cx, hy - r * 1.35), (cx + r * 1.0, hy - r * 1.0), (cx + r * 1.1, hy - r * 0.15)])
        c.line(dark(metal), [(cx, hy - r * 1.3), (cx, hy + r * 0.4)], 1.5)
    elif head == "crown":
        c.poly((236, 196, 60), [(cx - r, hy - r * 0.5), (cx - r, hy - r * 1.6), (cx - r * 0.5, hy - r * 1.0), (cx, hy - r * 1.8),
                                (cx + r * 0.5, hy - r * 1.0), (cx + r, hy - r * 1.6), (cx + r, hy - r * 0.5)])
        c.ell((200, 40, 50), cx, hy - r * 0.8, 1.2, 1.2)
    elif head == "hat":
        c.ell(hat, cx, hy - r * 0.6, r * 1.8, r * 0.35)
        c.poly(hat, [(cx - r * 0.9, hy - r * 0.6), (cx - r * 0.7, hy - r * 1.7), (cx + r * 0.7, hy - r * 1.7), (cx + r * 0.9, hy - r * 0.6)])
    elif head == "cap":
        c.ell(hat, cx, hy - r * 0.55, r * 1.05, r * 0.6)
    elif head == "hair":
        c.ell(hat, cx - r * 0.2, hy - r * 0.5, r * 1.1, r * 0.7)
        c.ell(hat, cx - r * 0.9, hy + r * 0.3, r * 0.4, r * 0.8)


def quadruped(c, step, count, length=40, height=20, fur=(120, 90, 60), head="dog", tail="bushy", legs=4, belly=None,
              mane=None, horns=False):
    ph = phase(step, count)
    stride = math.sin(ph) * 4
    bob = abs(math.cos(ph)) * 1.2
    cx = 32
    leg_len = height * 0.8
    body_y = GROUND - leg_len - height * 0.35 - bob
    rear, front = cx - length * 0.38, cx + length * 0.38
    for k, x in enumerate((rear - 3, front - 3, rear + 3, front + 3)[:legs]):
        s = stride if k % 2 == 0 else -stride
        shade = dark(fur, 0.25) if k < 2 else fur
        c.line(shade, [(x, body_y + 2), (x + s * 0.4, body_y + leg_len * 0.6), (x + s, GROUND - 1.5)], max(3.0, height * 0.22))
    if tail == "bushy":
        c.line(dark(fur, 0.1), [(cx - length * 0.5, body_y - 2), (cx - length * 0.68, body_y - 8 - stride), (cx - length * 0.75, body_y - 4)], height * 0.25)
    elif tail == "thin":
        c.line(light((200, 150, 150), 0.1), [(cx - length * 0.5, body_y + 2), (cx - length * 0.7, body_y + 6 + stride),
                                             (cx - length * 0.85, body_y - 2)], 1.6)
    elif tail == "lizard":
        c.poly(dark(fur, 0.1), [(cx - length * 0.4, body_y - height * 0.25), (cx - length * 0.8, GROUND - 3 - stride * 0.5),
                                (cx - length * 0.35, body_y + height * 0.3)])
    c.ell(fur, cx, body_y, length * 0.5, height * 0.42)
    if belly:
        c.ell(belly, cx + 2, body_y + height * 0.18, length * 0.35, height * 0.2)
    if mane:
        c.ell(mane, front, body_y - height * 0.3, height * 0.45, height * 0.5)
    hx, hy = front + height * 0.3, body_y - height * 0.35 + math.sin(ph) * 1.0
    r = height * 0.3
    c.ell(fur, hx, hy, r * 1.1, r)
    snout = {"dog": 1.5, "rat": 1.8, "bear": 1.1, "lizard": 1.9, "cat": 0.9}[head]
    c.poly(fur, [(hx, hy - r * 0.5), (hx + r * snout + r * 0.4, hy + r * 0.2), (hx + r * snout + r * 0.3, hy + r * 0.7), (hx, hy + r * 0.8)])
    c.ell((30, 20, 20), hx + r * snout + r * 0.35, hy + r * 0.35, 1.3, 1.3)
    if head in ("dog", "cat"):
        c.poly(dark(fur, 0.2), [(hx - r * 0.5, hy - r * 0.5), (hx - r * 0.2, hy - r * 1.8), (hx + r * 0.3, hy - r * 0.6)])
    elif head in ("rat", "bear"):
        c.ell(dark(fur, 0.2), hx - r * 0.3, hy - r * 0.9, r * 0.5, r * 0.5)
    if horns:
        c.poly((230, 220, 190), [(hx, hy - r * 0.6), (hx - r * 1.2, hy - r * 2.2), (hx + r * 0.3, hy - r * 0.8)])
    eye = (240, 60, 40) if head in ("rat", "lizard") else (250, 220, 90)
    c.ell(eye, hx + r * 0.35, hy - r * 0.25, 1.2, 1.2)


def crawler(c, step, count, width=44, height=14, shell=(60, 50, 40), legs=8, stinger=False, pincers=False, eyes=(220, 40, 40)):
    ph = phase(step, count)
    cx = 32 + math.sin(ph) * 1.0
    body_y = GROUND - height * 0.9
    for k in range(legs):
        side = -1 if k % 2 == 0 else 1
        idx = k // 2
        off = math.sin(ph + idx * 1.3) * 2.5
        base_x = cx + side * 3 + (idx - legs / 4.0) * 3
        knee = (base_x + side * width * 0.32, body_y - height * 0.6 + off)
        c.line(dark(shell, 0.3), [(base_x, body_y), knee, (base_x + side * width * 0.48 + off * side, GROUND - 1)], 2)
    if stinger:
        lift = math.sin(ph) * 4
        c.line(shell, [(cx - width * 0.25, body_y), (cx - width * 0.38, body_y - 18 - lift), (cx - width * 0.18, body_y - 30 - lift)], 4)
        c.poly((230, 210, 120), [(cx - width * 0.22, body_y - 29 - lift), (cx - width * 0.1, body_y - 34 - lift), (cx - width * 0.14, body_y - 26 - lift)])
    if pincers:
        for side in (-1, 1):
            c.ell(shell, cx + width * 0.42, body_y + side * 3 - 2, 5, 3)
    c.ell(shell, cx - width * 0.08, body_y, width * 0.28, height * 0.6)
    c.ell(light(shell, 0.15), cx - width * 0.1, body_y - height * 0.2, width * 0.16, height * 0.22)
    c.ell(dark(shell, 0.1), cx + width * 0.2, body_y + 1, width * 0.13, height * 0.42)
    for k in (-1, 1):
        c.ell(eyes, cx + width * 0.25 + k * 2, body_y - 2, 1.1, 1.1)


def bat(c, step, count, size=1.0, fur=(70, 50, 60), wing=(90, 60, 80), eyes=(250, 60, 60)):
    ph = phase(step, count)
    beat = math.sin(ph)
    cy = GROUND - 28 * size - beat * 3
    cx = 32
    for side in (-1, 1):
        tip_y = cy - 16 * size * beat
        c.poly(wing, [(cx + side * 3, cy - 4), (cx + side * 14 * size, cy - 10 * size - 6 * beat), (cx + side * 28 * size, tip_y - 4),
                      (cx + side * 24 * size, tip_y + 8 * size), (cx + side * 17 * size, cy + 4 * size - 4 * beat),
                      (cx + side * 10 * size, cy + 10 * size - 2 * beat), (cx + side * 3, cy + 6)])
        c.line(dark(wing, 0.3), [(cx + side * 3, cy - 4), (cx + side * 14 * size, cy - 10 * size - 6 * beat), (cx + side * 28 * size, tip_y - 4)], 1.2)
    c.ell(fur, cx, cy + 2, 6 * size, 9 * size)
    c.ell(fur, cx, cy - 8 * size, 5 * size, 4.5 * size)
    for side in (-1, 1):
        c.poly(fur, [(cx + side * 1.5, cy - 10 * size), (cx + side * 5 * size, cy - 17 * size), (cx + side * 5 * size, cy - 8 * size)])
        c.ell(eyes, cx + side * 2 * size, cy - 8 * size, 1.1, 1.1)
    for side in (-1, 1):
        c.line(dark(fur), [(cx + side * 2, cy + 9 * size), (cx + side * 3, GROUND - 1 - 14 * size)], 1.2)


def spirit(c, step, count, robe=(180, 200, 220), face=(20, 24, 40), eyes=(160, 240, 255), height=84, arms=True):
    ph = phase(step, count)
    float_y = math.sin(ph) * 3
    cx = 32 + math.sin(ph) * 2
    top = GROUND - height + float_y
    hem = [(cx - 18 + k * 6 + (2 if k % 2 else 0) * math.cos(ph), GROUND - (4 if k % 2 else 0) - 1) for k in range(7)]
    c.poly(robe, [(cx - 9, top + 14), (cx + 9, top + 14)] + hem[::-1])
    c.poly(dark(robe, 0.2), [(cx - 3, top + 24), (cx + 3, top + 24), (cx + 5, GROUND - 6), (cx - 5, GROUND - 6)])
    if arms:
        reach = math.sin(ph) * 6
        for side in (-1, 1):
            c.line(robe, [(cx + side * 8, top + 22), (cx + side * 17, top + 36 - reach * side), (cx + side * 22, top + 30 - reach * side)], 5)
            c.line(light(robe, 0.4), [(cx + side * 22, top + 30 - reach * side), (cx + side * 25, top + 28 - reach * side)], 1.2)
    c.ell(robe, cx, top + 10, 10, 12)
    c.poly(robe, [(cx - 9, top + 8), (cx, top - 6), (cx + 9, top + 8)])
    c.ell(face, cx, top + 12, 6, 7)
    for side in (-1, 1):
        c.ell(eyes, cx + side * 2.5, top + 11, 1.3, 1.3)


def slime(c, step, count, goo=(90, 180, 70)):
    ph = phase(step, count)
    squash = math.sin(ph)
    w = 22 + 3 * squash
    h = 18 - 3 * squash
    c.ell(dark(goo, 0.2), 32, GROUND - 4, w + 4, 5)
    c.ell(goo, 32, GROUND - h, w, h)
    c.ell(goo, 28, GROUND - h * 1.6, w * 0.5, h * 0.6)
    c.ell(light(goo, 0.5), 24, GROUND - h * 1.5, 4, 3)
    for side in (-1, 1):
        c.ell((20, 40, 20), 32 + side * 6, GROUND - h * 1.1, 1.8, 2.2)


def hydra(c, step, count, scale=(60, 120, 90)):
    ph = phase(step, count)
    cx = 32
    c.line(dark(scale, 0.1), [(cx - 14, GROUND - 14), (cx - 24, GROUND - 6), (cx - 28, GROUND - 2)], 6)
    for k, dx in enumerate((-12, 0, 12)):
        wave = math.sin(ph + k * 2.0) * 4
        hx, hy = cx + dx * 1.2 + wave, GROUND - 70 - (8 if k == 1 else 0) + wave * 0.5
        c.line(scale, [(cx + dx * 0.4, GROUND - 22), (cx + dx * 0.9 - wave * 0.5, GROUND - 45), (hx, hy)], 6)
        c.ell(scale, hx + 1, hy, 5, 4)
        c.poly(scale, [(hx, hy - 3), (hx + 10, hy + 1), (hx, hy + 4)])
        c.ell((250, 200, 60), hx + 2, hy - 1, 1, 1)
    c.ell(scale, cx, GROUND - 16, 20, 13)
    c.ell(light(scale, 0.3), cx + 2, GROUND - 12, 12, 6)
    for side in (-1, 1):
        c.line(dark(scale, 0.2), [(cx + side * 12, GROUND - 10), (cx + side * 15, GROUND - 2)], 5)


def person(**kw):
    return lambda c, step, count: humanoid(c, step, count, **kw)


def call(body, **kw):
    return lambda c, step, count: body(c, step, count, **kw)


GOBLIN = (120, 160, 70)
TROLL = (96, 128, 96)
BONE = (226, 220, 196)
STEEL = (176, 182, 196)

# Each run of frames that an animation range shows, with what it shows
# (frames 4 and 5 sit beside range 10's one frame and hold its thug too).
SPRITES = [
    (0, 2, "phantom", call(spirit, robe=(150, 160, 200), eyes=(200, 230, 255))),
    (3, 5, "thug", person(height=74, bulk=1.2, shirt=(120, 60, 50), legs=(60, 50, 40), head="cap", hat=(70, 60, 50), weapon="club")),
    (6, 7, "wandering healer", person(height=72, shirt=(220, 214, 190), head="hood", hat=(200, 190, 160), weapon="staff", robe=True)),
    (8, 8, "knight", person(height=80, bulk=1.15, skin=(214, 170, 130), shirt=STEEL, legs=(140, 146, 160), head="helm", weapon="sword")),
    (9, 10, "pauper", person(height=66, shirt=(130, 116, 90), legs=(100, 90, 70), head="hair", hat=(90, 80, 70), robe=True)),
    (11, 15, "nobleman", person(height=74, shirt=(120, 40, 110), legs=(60, 30, 70), head="crown", weapon="sword")),
    (16, 16, "hobgoblin", person(height=70, bulk=1.15, skin=(170, 110, 60), shirt=(80, 70, 60), head="ears", weapon="spear", eyes=(250, 200, 40))),
    (17, 19, "street dog", call(quadruped, length=34, height=22, fur=(150, 110, 70), head="dog", belly=(200, 170, 130))),
    (20, 20, "mercenary", person(height=76, bulk=1.1, shirt=(100, 100, 80), legs=(70, 60, 50), head="helm", metal=(150, 150, 150), weapon="axe")),
    (21, 23, "watchman", person(height=76, shirt=(60, 80, 130), legs=(50, 50, 60), head="hat", hat=(50, 50, 70), weapon="lantern")),
    (24, 27, "farmer", person(height=72, shirt=(150, 130, 80), legs=(90, 70, 50), head="hat", hat=(200, 180, 110), weapon="shovel")),
    (28, 29, "robber", person(height=72, shirt=(60, 60, 70), legs=(50, 45, 45), head="hood", hat=(40, 40, 50), weapon="club")),
    (30, 31, "washerwoman", person(height=68, shirt=(170, 90, 80), head="hair", hat=(120, 70, 40), robe=True, weapon="basket")),
    (32, 33, "city guard", person(height=78, bulk=1.1, shirt=(150, 40, 40), legs=(60, 50, 50), head="helm", weapon="spear")),
    (34, 35, "zombie", person(height=72, skin=(130, 160, 120), shirt=(90, 80, 70), legs=(70, 60, 60), head="bare", weapon="claws", eyes=(230, 230, 100))),
    (36, 39, "wererat", person(height=66, skin=(140, 120, 110), shirt=(90, 70, 60), legs=(120, 100, 90), head="rat", tail=(200, 150, 150), weapon="knife")),
    (40, 41, "harpy", person(height=66, skin=(220, 180, 150), shirt=(130, 100, 70), legs=(140, 120, 60), head="hair", hat=(60, 40, 30), wings=(140, 100, 70), weapon="claws")),
    (42, 45, "cultist", person(height=74, shirt=(110, 20, 30), head="cowl", hat=(90, 16, 24), robe=True, weapon="knife", eyes=(250, 80, 60))),
    (46, 48, "grave robber", person(height=70, shirt=(80, 70, 60), legs=(60, 50, 40), head="hood", hat=(70, 60, 50), weapon="shovel")),
    (49, 49, "dwarf", person(height=54, bulk=1.4, shirt=(120, 70, 40), legs=(80, 60, 40), head="helm", metal=(170, 150, 100), beard=(200, 110, 50), weapon="axe")),
    (50, 53, "wight", call(spirit, robe=(80, 90, 80), face=(180, 190, 170), eyes=(90, 255, 120))),
    (54, 55, "temple guardian", person(height=86, bulk=1.2, skin=(170, 166, 150), shirt=(160, 156, 140), legs=(150, 146, 130), head="helm", metal=(200, 180, 100), weapon="spear")),
    (56, 57, "giant rat", call(quadruped, length=36, height=18, fur=(110, 90, 80), head="rat", tail="thin", belly=(160, 140, 130))),
    (58, 59, "giant beetle", call(crawler, width=50, height=20, shell=(50, 70, 90), legs=6, pincers=True)),
    (60, 61, "ogre", person(height=100, bulk=1.5, skin=(180, 150, 90), shirt=(110, 80, 50), legs=(90, 70, 50), head="bare", weapon="club")),
    (62, 67, "troll king", person(height=104, bulk=1.35, skin=TROLL, shirt=(110, 30, 40), legs=(80, 60, 50), head="crown", weapon="club", eyes=(250, 220, 60))),
    (68, 69, "minotaur", person(height=96, bulk=1.4, skin=(130, 90, 60), shirt=(90, 70, 50), legs=(110, 80, 55), head="bull", weapon="axe")),
    (70, 72, "werewolf", person(height=84, bulk=1.25, skin=(110, 100, 90), shirt=(100, 90, 80), legs=(100, 90, 80), head="snout", weapon="claws")),
    (73, 75, "gargoyle", person(height=70, bulk=1.2, skin=(130, 130, 140), shirt=(120, 120, 130), legs=(110, 110, 120), head="horns", wings=(100, 100, 112), weapon="claws", eyes=(250, 100, 40))),
    (76, 77, "hydra", call(hydra)),
    (78, 79, "slime", call(slime)),
    (80, 81, "basilisk", call(quadruped, length=42, height=20, fur=(110, 130, 60), head="lizard", tail="lizard", belly=(190, 190, 110))),
    (82, 83, "cave spider", call(crawler, width=54, height=18, shell=(50, 40, 45), legs=8)),
    (84, 87, "orc", person(height=80, bulk=1.2, skin=(110, 130, 80), shirt=(90, 60, 50), legs=(60, 50, 40), head="ears", weapon="axe", eyes=(240, 60, 40))),
    (88, 89, "brigand", person(height=74, shirt=(120, 90, 40), legs=(70, 50, 40), head="cap", hat=(140, 30, 30), weapon="sword")),
    (90, 91, "imp", person(height=44, skin=(200, 70, 50), shirt=(180, 60, 45), legs=(160, 50, 40), head="horns", wings=(150, 50, 40), tail=(170, 50, 40), weapon="claws", hover=12)),
    (92, 92, "vampire bat", call(bat, size=0.9, fur=(50, 30, 40), wing=(80, 30, 50))),
    (93, 94, "skeleton", person(height=72, bulk=0.8, skin=BONE, shirt=BONE, legs=BONE, head="skull", weapon="sword")),
    (95, 96, "ghoul", person(height=68, skin=(150, 170, 150), shirt=(70, 80, 70), legs=(60, 70, 60), head="bare", weapon="claws", eyes=(250, 60, 60))),
    (97, 98, "goblin", person(height=52, skin=GOBLIN, shirt=(110, 80, 50), legs=(80, 60, 40), head="ears", weapon="knife", eyes=(250, 220, 40))),
    (99, 100, "troll", person(height=100, bulk=1.35, skin=TROLL, shirt=(90, 80, 60), legs=(80, 90, 70), head="bare", weapon="club", eyes=(250, 220, 60))),
    (101, 103, "giant bat", call(bat, size=1.1)),
]


def run_of(frame):
    for first, last, name, draw in SPRITES:
        if first <= frame <= last:
            return (first, last, name, draw), frame - first
    raise common.DataError("frame %d lies in no run" % frame)


def draw_frame(frame):
    (first, last, name, draw), step = run_of(frame)
    canvas = Canvas()
    draw(canvas, step, last - first + 1 if last > first else 1)
    return canvas.finish()


def build_sheet():
    rows = (FRAME_COUNT + PER_ROW - 1) // PER_ROW
    sheet = numpy.zeros((rows * FRAME_H, PER_ROW * FRAME_W, 4))
    for frame in range(FRAME_COUNT):
        x, y = FRAME_W * (frame % PER_ROW), FRAME_H * (frame // PER_ROW)
        sheet[y : y + FRAME_H, x : x + FRAME_W] = draw_frame(frame)
    return paint.to_image(sheet)


def generate(out_dir):
    folder = common.ensure_dir(pathlib.Path(out_dir) / "images" / "encounters")
    paint.save(folder / "encounters.png", build_sheet())
