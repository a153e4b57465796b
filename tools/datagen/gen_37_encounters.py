"""Lays out the encounter sprite sheet, data/images/encounters/encounters.png.

Frames are 64 x 128 pixels, 8 to a row: frame n at (64 (n mod 8), 128 (n div
8)). The animation table of the status header uses frames 0 to 103, so the
sheet is 512 x 1664 (13 rows), RGBA and clear around each figure.

Each run of frames that one animation range shows holds one figure, drawn
here from simple shapes, and stands for one family of creatures (a dog for
every dog, a goblin for every goblin): the monster kinds pick their
ranges in monsters/monsters.txt, and the data check holds each kind to a run
of its own family. A figure stands on the frame's bottom edge (fliers hover
just above it), or higher where the game's steps carry its frames down the
maze view (STANDS_HIGHER), and moves a little from frame to frame of its run
(a step, a sway, a raised arm, a wing beat). Everything is computed, nothing
random, so the sheet is the same on every run.
"""
import math
import pathlib

import numpy

import common
from pictures import paint

# The game cuts the sheet by the same numbers (src/shell/pictures.cpp);
# tests/datagen/test_shared_layouts.py holds the two copies equal.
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
             robe=False, wings=None, tail=None, hover=0.0, eyes=(20, 20, 20), beard=None, cape=None):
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
    if cape:
        # hangs from the shoulders to the knees and trails the step
        knee_y = (hip + ground) / 2 + 2
        trail = -stride * 0.6
        c.poly(dark(cape, 0.3), [(cx - half_sh - 1, shoulder + 1), (cx + half_sh + 1, shoulder + 1),
                                 (cx + half_sh + 4 + trail, knee_y), (cx - half_sh - 5 + trail, knee_y + 2)])
        c.line(light(cape, 0.5), [(cx - half_sh - 5 + trail, knee_y + 2), (cx + half_sh + 4 + trail, knee_y)], 1.5)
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
    elif weapon == "sceptre":
        c.line((92, 92, 104), [(hx - 1, hy + 6), (hx + 2, hy - up - 6)], 2)
        c.ell((236, 196, 60), hx + 2, hy - up - 8, 2.6, 2.6)
        c.ell((200, 40, 50), hx + 2, hy - up - 8.5, 1, 1)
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
    if head in ("elf", "crone"):
        # long hair falls either side of the face to the shoulders
        for side in (-1, 1):
            c.poly(hat, [(cx + side * r * 0.4, hy - r * 0.9), (cx + side * r * 1.15, hy - r * 0.2),
                         (cx + side * r * 1.45, hy + r * 1.9), (cx + side * r * 0.75, hy + r * 1.2)])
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
    if head in ("ears", "horns", "elf", "crowned ears"):
        for side in (-1, 1):
            if head in ("ears", "elf", "crowned ears"):
                reach = 2.4 if head == "crowned ears" else 2.0
                c.poly(skin, [(cx + side * r * 0.8, hy - r * 0.2), (cx + side * r * reach, hy - r * 0.9), (cx + side * r * 0.9, hy + r * 0.4)])
            else:
                c.poly((70, 40, 30), [(cx + side * r * 0.4, hy - r * 0.7), (cx + side * r * 1.2, hy - r * 2.0), (cx + side * r * 0.9, hy - r * 0.4)])
    if head in ("hood", "cowl", "skull", "bare", "ears", "horns", "helm", "hat", "cap", "hair", "elf", "crone",
                "plume", "crowned ears"):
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
    elif head == "crowned ears":
        # a small crown perched on top, so the ears stand clear of it
        w, base = r * 0.8, hy - r * 0.75
        c.poly((236, 196, 60), [(cx - w, base), (cx - w, base - r * 1.1), (cx - w * 0.5, base - r * 0.5), (cx, base - r * 1.3),
                                (cx + w * 0.5, base - r * 0.5), (cx + w, base - r * 1.1), (cx + w, base)])
        c.ell((200, 40, 50), cx, base - r * 0.3, 1.2, 1.2)
    elif head == "hat":
        c.ell(hat, cx, hy - r * 0.6, r * 1.8, r * 0.35)
        c.poly(hat, [(cx - r * 0.9, hy - r * 0.6), (cx - r * 0.7, hy - r * 1.7), (cx + r * 0.7, hy - r * 1.7), (cx + r * 0.9, hy - r * 0.6)])
    elif head == "plume":
        c.ell(hat, cx, hy - r * 0.6, r * 1.7, r * 0.4)
        c.ell(hat, cx - r * 0.1, hy - r * 1.0, r * 1.0, r * 0.6)
        c.poly((236, 236, 220), [(cx - r * 0.4, hy - r * 1.1), (cx - r * 1.3, hy - r * 2.6), (cx - r * 2.2, hy - r * 2.7),
                                 (cx - r * 1.3, hy - r * 1.8), (cx - r * 0.8, hy - r * 0.9)])
    elif head == "elf":
        c.ell(hat, cx, hy - r * 0.65, r * 1.1, r * 0.55)
    elif head == "crone":
        # a hooked nose and lank hair over the brow
        c.poly(skin, [(cx + r * 0.6, hy - r * 0.3), (cx + r * 1.7, hy + r * 0.5), (cx + r * 0.9, hy + r * 0.6)])
        c.ell(hat, cx, hy - r * 0.75, r * 1.15, r * 0.5)
        for k in (-1, 1):
            c.line(hat, [(cx + k * r * 0.9, hy - r * 0.6), (cx + k * r * 1.5, hy + r * 0.8), (cx + k * r * 1.3, hy + r * 2.2)], 1.4)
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


def horse(c, step, count, coat=(140, 96, 60), mane=(60, 40, 30), hooves=(236, 230, 214), collar=(120, 70, 40)):
    ph = phase(step, count)
    stride = math.sin(ph) * 5
    bob = abs(math.cos(ph)) * 1.5
    body_y = GROUND - 44 - bob
    tail_swing = math.cos(ph) * 3
    c.line(mane, [(11, body_y - 4), (6 + tail_swing, body_y + 10), (7 + tail_swing, body_y + 24)], 4.5)
    for k, x in enumerate((14, 41, 20, 47)):
        s = stride if k % 2 == 0 else -stride
        shade = dark(coat, 0.25) if k < 2 else coat
        knee = (x + s * 0.4, body_y + 22)
        c.line(shade, [(x, body_y + 4), knee, (x + s, GROUND - 6)], 5)
        # heavy feathered hooves, as a draught horse has
        c.ell(hooves, x + s, GROUND - 4, 4, 3.5)
    c.ell(coat, 30, body_y, 20, 11)
    c.ell(light(coat, 0.15), 31, body_y + 3, 13, 5)
    nod = math.sin(ph) * 1.5
    neck = [(40, body_y - 8), (47, body_y - 28 + nod), (54, body_y - 26 + nod), (50, body_y + 2)]
    c.poly(coat, neck)
    c.line(mane, [(41, body_y - 9), (47, body_y - 28 + nod)], 3.5)
    c.ell(collar, 46, body_y - 6, 4.5, 8)
    hx, hy = 52, body_y - 30 + nod
    c.ell(coat, hx, hy, 5.5, 5)
    c.poly(coat, [(hx - 1, hy - 4), (hx + 8, hy + 7), (hx + 6, hy + 11), (hx - 3, hy + 4)])
    c.ell(dark(coat, 0.3), hx + 7, hy + 9, 2.4, 2.4)
    c.poly(dark(coat, 0.2), [(hx - 2, hy - 3), (hx - 1, hy - 10), (hx + 2, hy - 4)])
    c.ell((30, 20, 20), hx + 1.5, hy - 0.5, 1.2, 1.2)


def cat(c, step, count, fur=(130, 126, 120), stripes=(70, 66, 64), eyes=(150, 230, 80)):
    ph = phase(step, count)
    arch = 2.5 + 2.5 * math.sin(ph)  # the back rises and falls as the tail lashes
    lash = math.sin(ph) * 5
    body_y = GROUND - 22 - arch * 0.5
    c.line(fur, [(18, body_y - 2), (10 - lash * 0.3, body_y - 14), (12 + lash, body_y - 30), (18 + lash, body_y - 34)], 3.5)
    for k, x in enumerate((20, 40, 24, 44)):
        shade = dark(fur, 0.25) if k < 2 else fur
        c.line(shade, [(x, body_y + 2), (x + (1 if k % 2 else -1), GROUND - 2)], 3.5)
    c.poly(fur, [(16, body_y + 2), (22, body_y - 6 - arch), (38, body_y - 6 - arch), (46, body_y - 2), (44, body_y + 7), (18, body_y + 7)])
    for k in range(4):
        x = 22 + k * 5
        c.line(stripes, [(x, body_y - 5 - arch), (x + 1.5, body_y + 1)], 1.6)
    hx, hy = 47, body_y - 10
    for side in (-1, 1):
        c.poly(fur, [(hx + side * 2 - 3, hy - 4), (hx + side * 4, hy - 12), (hx + side * 2 + 3, hy - 4)])
        c.poly((210, 150, 150), [(hx + side * 3 - 1.5, hy - 5), (hx + side * 4, hy - 9), (hx + side * 3 + 1.5, hy - 5)])
    c.ell(fur, hx, hy, 7, 6)
    c.ell(light(fur, 0.4), hx + 1, hy + 3, 4, 2.5)
    for side in (-1, 1):
        c.ell(eyes, hx + side * 2.8, hy - 1.2, 1.6, 1.3)
        c.line((20, 20, 20), [(hx + side * 2.8, hy - 2.2), (hx + side * 2.8, hy - 0.2)], 0.6)
        c.line((226, 222, 210), [(hx + side * 3, hy + 2.5), (hx + side * 10, hy + 1.5)], 0.7)
    c.ell((200, 110, 120), hx, hy + 1.6, 1.1, 0.8)


def bear(c, step, count, fur=(100, 70, 46), muzzle=(170, 130, 90)):
    ph = phase(step, count)
    stride = math.sin(ph) * 4
    sway = math.cos(ph) * 2
    body_y = GROUND - 30 - abs(math.sin(ph)) * 1.5
    for k, x in enumerate((13, 42, 19, 47)):
        s = stride if k % 2 == 0 else -stride
        shade = dark(fur, 0.25) if k < 2 else fur
        c.line(shade, [(x, body_y + 2), (x + s * 0.5, body_y + 16), (x + s, GROUND - 4)], 8)
        for claw in (-2, 0, 2):
            c.line((230, 222, 200), [(x + s + claw + 1, GROUND - 2), (x + s + claw + 2.5, GROUND - 1)], 1)
    c.ell(fur, 28, body_y, 22, 15)
    c.ell(fur, 38, body_y - 9, 12, 9)  # the shoulder hump
    c.ell(light(fur, 0.1), 27, body_y + 5, 14, 7)
    hx, hy = 51 + sway * 0.5, body_y - 4 + sway
    for side in (-1, 1):
        c.ell(dark(fur, 0.2), hx - 2 + side * 4, hy - 6, 2.8, 2.8)
    c.ell(fur, hx, hy, 8, 7)
    c.ell(muzzle, hx + 6, hy + 2.5, 4.5, 3.5)
    c.ell((30, 20, 20), hx + 9, hy + 1.5, 1.6, 1.4)
    c.ell((30, 20, 20), hx + 1.5, hy - 2.5, 1.2, 1.2)


def scorpion(c, step, count, shell=(160, 104, 44), sting=(236, 220, 150), eyes=(30, 20, 20)):
    ph = phase(step, count)
    body_y = GROUND - 12
    strike = math.sin(ph) * 5
    for k in range(8):
        side = -1 if k % 2 == 0 else 1
        idx = k // 2
        off = math.sin(ph + idx * 1.5) * 2
        base = 22 + idx * 5
        c.line(dark(shell, 0.35), [(base, body_y), (base + side * 4 + off, body_y - 6 + side * 2), (base + side * 7 + off, GROUND - 1)], 1.8)
    # the tail arches over the back and the sting strikes forward
    tail = [(16, body_y - 2), (6, body_y - 14), (6, body_y - 32 - strike * 0.5), (14, body_y - 44 - strike),
            (25, body_y - 46 - strike), (32 + strike, body_y - 40 - strike * 0.6)]
    for k in range(len(tail) - 1):
        c.line(shell if k % 2 else dark(shell, 0.12), [tail[k], tail[k + 1]], 6.5 - k * 0.6)
    tip = tail[-1]
    c.poly(sting, [(tip[0] - 2, tip[1] - 2), (tip[0] + 7, tip[1] + 3), (tip[0] + 1, tip[1] + 3)])
    for side, lift in ((-1, strike * 0.3), (1, -strike * 0.3)):
        arm = [(40, body_y - 1 + side), (48, body_y - 8 + side * 3 - lift), (54, body_y - 12 + side * 3 - lift)]
        c.line(dark(shell, 0.15), arm, 3)
        cx, cy = arm[-1]
        c.ell(shell, cx + 2, cy, 4.5, 3.2)
        c.poly(shell, [(cx + 4, cy - 3), (cx + 9, cy - 5 - lift * 0.3), (cx + 6, cy - 0.5)])
        c.poly(shell, [(cx + 4, cy + 2.5), (cx + 9, cy + 3 + lift * 0.3), (cx + 6, cy + 0.5)])
    for k in range(4):
        c.ell(shell if k % 2 else light(shell, 0.1), 20 + k * 6, body_y - 1, 5, 5 - k * 0.3)
    c.ell(dark(shell, 0.1), 42, body_y - 1, 5, 4)
    for k in (-1, 1):
        c.ell(eyes, 44 + k * 1.5, body_y - 4, 0.9, 0.9)


def chimera(c, step, count, fur=(196, 150, 80), mane=(150, 90, 40), wing=(130, 60, 50), sting=(230, 214, 150)):
    ph = phase(step, count)
    beat = math.cos(ph) * 6  # cos, so that all three frames of the run differ
    body_y = GROUND - 27
    for side in (-1, 1):
        # one wing behind the other, both bat-like, beating together
        bx, by = 34 + side * 3, body_y - 8
        tip = (bx + side * 8 - 6, body_y - 46 - beat)
        c.poly(dark(wing, 0.15) if side < 0 else wing,
               [(bx, by), (bx + side * 4 - 2, by - 22 - beat * 0.6), tip, (tip[0] - 7, tip[1] + 8), (tip[0] - 9, tip[1] + 20),
                (bx - 14, by - 14 - beat * 0.3), (bx - 16, by - 4), (bx - 6, by + 2)])
        c.line(dark(wing, 0.4), [(bx, by), (bx + side * 4 - 2, by - 22 - beat * 0.6), tip], 1.4)
    # a tail that ends in a sting, as the manticore's does
    c.line(dark(fur, 0.1), [(14, body_y - 2), (6, body_y - 12), (8, body_y - 26 - beat * 0.3), (16, body_y - 30 - beat * 0.3)], 3.5)
    c.poly(sting, [(15, body_y - 33 - beat * 0.3), (23, body_y - 30 - beat * 0.3), (16, body_y - 27 - beat * 0.3)])
    quadruped(c, step, count, length=38, height=22, fur=fur, head="cat", tail=None, mane=mane, horns=True)


def wisp(c, step, count, halo=(110, 196, 226), glow=(190, 236, 250), core=(252, 255, 236)):
    ph = phase(step, count)
    cx = 32 + math.cos(ph) * 3
    cy = GROUND - 40 + math.sin(ph) * 4
    flick = math.sin(ph)
    # the flame trails below the light as it drifts
    c.poly(halo, [(cx - 9, cy + 4), (cx + 9, cy + 4), (cx + 3 - flick * 4, GROUND - 18), (cx - 1 - flick * 6, GROUND - 8), (cx - 4, GROUND - 20)])
    c.ell(halo, cx, cy, 13 + flick, 13 + flick)
    for k in range(3):
        a = ph + k * 2.1
        c.ell(glow, cx + math.cos(a) * 18, cy + math.sin(a) * 16, 2.2, 2.2)
    c.ell(glow, cx, cy, 9 - flick, 9 - flick)
    c.ell(core, cx - 1, cy - 1, 5, 5)


def dragon(c, step, count, scale=(170, 60, 40), belly=(226, 170, 90), wing=(120, 40, 36), horns=(230, 220, 190)):
    ph = phase(step, count)
    beat = math.sin(ph) * 10
    body_y = GROUND - 34
    for side in (-1, 1):
        base = (28 + side * 2, body_y - 8)
        tip = (28 + side * 24, body_y - 42 - beat)
        c.poly(wing if side > 0 else dark(wing, 0.2),
               [base, (28 + side * 12, body_y - 36 - beat * 0.7), tip, (28 + side * 26, body_y - 22 - beat * 0.5),
                (28 + side * 16, body_y - 16 - beat * 0.3), (28 + side * 8, body_y - 4)])
        c.line(dark(wing, 0.4), [base, (28 + side * 12, body_y - 36 - beat * 0.7), tip], 1.5)
    c.poly(dark(scale, 0.1), [(20, body_y - 4), (4, GROUND - 10), (3, GROUND - 3), (22, body_y + 8)])
    for side, shift in ((-1, 2), (1, -2)):
        x = 28 + side * 6
        shade = dark(scale, 0.25) if side < 0 else scale
        c.line(shade, [(x, body_y + 4), (x + 3 + shift, body_y + 16), (x + shift, GROUND - 3)], 5)
        for claw in (-2, 0, 2):
            c.line(horns, [(x + shift + claw, GROUND - 2), (x + shift + claw + 2, GROUND - 1)], 1)
    c.ell(scale, 30, body_y, 13, 11)
    c.ell(belly, 33, body_y + 3, 7, 7)
    sway = math.cos(ph) * 2
    head = (49 + sway, body_y - 34)
    c.line(scale, [(36, body_y - 4), (44, body_y - 18), head], 6)
    c.line(belly, [(38, body_y - 2), (45, body_y - 16), (head[0] + 1, head[1] + 3)], 2)
    hx, hy = head
    c.poly(horns, [(hx - 3, hy - 3), (hx - 10, hy - 10), (hx - 1, hy - 5)])
    c.ell(scale, hx, hy, 5.5, 4.5)
    c.poly(scale, [(hx, hy - 3), (hx + 11, hy + 1), (hx + 10, hy + 4), (hx, hy + 4)])
    c.ell((250, 210, 60), hx + 1, hy - 1, 1.3, 1.3)
    c.ell((30, 20, 20), hx + 9.5, hy + 1, 0.9, 0.9)


def serpent(c, step, count, scale=(84, 124, 52), belly=(220, 200, 110), tongue=(220, 40, 50)):
    ph = phase(step, count)
    sway = math.sin(ph) * 3
    c.ell(dark(scale, 0.15), 30, GROUND - 6, 22, 6)
    c.ell(scale, 28, GROUND - 13, 18, 6)
    c.ell(dark(scale, 0.05), 31, GROUND - 20, 13, 5)
    neck = [(36, GROUND - 22), (44, GROUND - 38), (38 + sway, GROUND - 56), (40 + sway, GROUND - 72)]
    c.line(scale, neck, 8)
    c.line(belly, [(p[0] + 2.5, p[1] + 1) for p in neck[1:]], 2.5)
    for k in range(3):
        x, y = 14 + k * 10, GROUND - 13
        c.line(dark(scale, 0.35), [(x, y - 3), (x + 4, y + 1)], 1.2)
    hx, hy = neck[-1]
    c.ell(scale, hx + 2, hy - 1, 6.5, 4.8)
    c.poly(scale, [(hx + 2, hy - 4), (hx + 13, hy - 1), (hx + 12, hy + 2), (hx + 2, hy + 3.5)])
    c.line(tongue, [(hx + 13, hy + 1), (hx + 17, hy + 1), (hx + 19, hy - 1)], 0.9)
    c.line(tongue, [(hx + 17, hy + 1), (hx + 19, hy + 3)], 0.9)
    c.ell((250, 210, 50), hx + 4, hy - 2, 1.3, 1.2)


def horror(c, step, count, flesh=(96, 60, 110), maw=(40, 12, 30), teeth=(236, 230, 210), eyes=(240, 220, 60)):
    ph = phase(step, count)
    for k in range(6):
        a = ph + k * 1.7
        root = (14 + k * 7, GROUND - 16)
        reach = 42 + (k % 3) * 12
        side = -1 if k < 3 else 1
        pts = [root, (root[0] + side * 8 + math.sin(a) * 4, GROUND - reach * 0.45),
               (root[0] + side * 12 + math.sin(a + 1.0) * 6, GROUND - reach * 0.8),
               (root[0] + side * 6 + math.sin(a + 2.0) * 7, GROUND - reach)]
        pts = [(min(max(x, 4.0), 59.0), y) for x, y in pts]
        c.line(dark(flesh, 0.1) if k % 2 else flesh, pts, 4.5 - (k % 3) * 0.5)
        c.ell(light(flesh, 0.3), pts[-1][0], pts[-1][1], 1.6, 1.6)
    c.ell(flesh, 32, GROUND - 18, 26, 18)
    c.ell(light(flesh, 0.12), 26, GROUND - 26, 12, 6)
    gape = 4 + 2 * math.sin(ph)
    c.ell(maw, 34, GROUND - 14, 12, gape)
    for k in range(6):
        x = 24 + k * 4
        c.poly(teeth, [(x, GROUND - 14 - gape), (x + 2, GROUND - 14 - gape * 0.3), (x + 4, GROUND - 14 - gape)])
        c.poly(teeth, [(x + 1, GROUND - 14 + gape), (x + 3, GROUND - 14 + gape * 0.3), (x + 5, GROUND - 14 + gape)])
    for x, y, r in ((22, GROUND - 28, 2.2), (30, GROUND - 31, 1.6), (40, GROUND - 29, 2.4), (47, GROUND - 23, 1.4)):
        c.ell(eyes, x, y, r, r)
        c.ell((20, 10, 20), x, y, r * 0.45, r * 0.45)


def reflection(c, step, count):
    """A silvered copy of an adventurer, crazed with the cracks it shatters along."""
    humanoid(c, step, count, height=74, skin=(200, 214, 230), shirt=(150, 170, 196), legs=(120, 138, 166), head="hair",
             hat=(176, 190, 214), weapon="sword", metal=(236, 244, 255), eyes=(250, 255, 255))
    crack = (244, 250, 255)
    c.line(crack, [(26, 60), (31, 68), (28, 76), (34, 84)], 0.9)
    c.line(crack, [(31, 68), (38, 72)], 0.9)
    c.line(crack, [(29, 96), (33, 104), (30, 112)], 0.9)


def person(**kw):
    return lambda c, step, count: humanoid(c, step, count, **kw)


def call(body, **kw):
    return lambda c, step, count: body(c, step, count, **kw)


GOBLIN = (120, 160, 70)
TROLL = (96, 128, 96)
BONE = (226, 220, 196)
STEEL = (176, 182, 196)

# Each run of frames that an animation range shows, with the family of
# creatures its figure stands for: every kind whose range shows the run is of
# that family. Frames 4 and 5 sit beside range 10's one frame and carry on its
# figure; frame 72 ends the wolf-man's run. Every run is taken, so only one
# king wears a crown: the goblin king, who would otherwise look like his own
# goblins; the troll king stands in the troll's run.
SPRITES = [
    (0, 2, "ghost", call(spirit, robe=(150, 160, 200), eyes=(200, 230, 255))),
    (3, 5, "deep horror", call(horror)),
    (6, 7, "healer", person(height=72, shirt=(220, 214, 190), head="hood", hat=(200, 190, 160), weapon="staff", robe=True)),
    (8, 8, "dark elf", person(height=76, skin=(112, 98, 132), shirt=(44, 38, 56), legs=(34, 30, 44), head="elf", hat=(236, 236, 242), weapon="sword", metal=(150, 140, 180), eyes=(240, 90, 200))),
    (9, 10, "commoner", person(height=66, shirt=(130, 116, 90), legs=(100, 90, 70), head="hair", hat=(90, 80, 70), robe=True)),
    (11, 15, "gentry", person(height=74, shirt=(120, 40, 110), legs=(60, 30, 70), head="plume", hat=(40, 30, 50), weapon="sword")),
    (16, 16, "hag", person(height=62, skin=(150, 170, 110), shirt=(70, 76, 52), head="crone", hat=(196, 196, 186), robe=True, weapon="claws", eyes=(250, 220, 60))),
    (17, 19, "dog", call(quadruped, length=34, height=22, fur=(150, 110, 70), head="dog", belly=(200, 170, 130))),
    (20, 20, "serpent", call(serpent)),
    (21, 23, "chimera", call(chimera)),
    (24, 27, "horse", call(horse)),
    (28, 29, "rogue", person(height=72, shirt=(60, 60, 70), legs=(50, 45, 45), head="hood", hat=(40, 40, 50), weapon="club")),
    (30, 31, "wisp", call(wisp)),
    (32, 33, "soldier", person(height=78, bulk=1.1, shirt=(150, 40, 40), legs=(60, 50, 50), head="helm", weapon="spear")),
    (34, 35, "cat", call(cat)),
    (36, 39, "wererat", person(height=66, skin=(140, 120, 110), shirt=(90, 70, 60), legs=(120, 100, 90), head="rat", tail=(200, 150, 150), weapon="knife")),
    (40, 41, "harpy", person(height=66, skin=(220, 180, 150), shirt=(130, 100, 70), legs=(140, 120, 60), head="hair", hat=(60, 40, 30), wings=(140, 100, 70), weapon="claws")),
    (42, 45, "cultist", person(height=74, shirt=(110, 20, 30), head="cowl", hat=(90, 16, 24), robe=True, weapon="knife", eyes=(250, 80, 60))),
    (46, 48, "scorpion", call(scorpion)),
    (49, 49, "mirror image", reflection),
    (50, 53, "bear", call(bear)),
    (54, 55, "construct", person(height=86, bulk=1.2, skin=(170, 166, 150), shirt=(160, 156, 140), legs=(150, 146, 130), head="helm", metal=(200, 180, 100), weapon="spear")),
    (56, 57, "rat", call(quadruped, length=36, height=18, fur=(110, 90, 80), head="rat", tail="thin", belly=(160, 140, 130))),
    (58, 59, "beetle", call(crawler, width=50, height=20, shell=(50, 70, 90), legs=6, pincers=True)),
    (60, 61, "giant", person(height=100, bulk=1.5, skin=(180, 150, 90), shirt=(110, 80, 50), legs=(90, 70, 50), head="bare", weapon="club")),
    (62, 67, "goblin (crowned)", person(height=58, bulk=1.15, skin=GOBLIN, shirt=(96, 44, 120), legs=(70, 52, 40), head="crowned ears", weapon="sceptre", eyes=(250, 220, 40), cape=(170, 34, 44))),
    (68, 69, "minotaur", person(height=96, bulk=1.4, skin=(130, 90, 60), shirt=(90, 70, 50), legs=(110, 80, 55), head="bull", weapon="axe")),
    (70, 72, "wolf-man", person(height=84, bulk=1.25, skin=(110, 100, 90), shirt=(100, 90, 80), legs=(100, 90, 80), head="snout", weapon="claws")),
    (73, 75, "gargoyle", person(height=70, bulk=1.2, skin=(130, 130, 140), shirt=(120, 120, 130), legs=(110, 110, 120), head="horns", wings=(100, 100, 112), weapon="claws", eyes=(250, 100, 40))),
    (76, 77, "hydra", call(hydra)),
    (78, 79, "slime", call(slime)),
    (80, 81, "reptile", call(quadruped, length=42, height=20, fur=(110, 130, 60), head="lizard", tail="lizard", belly=(190, 190, 110))),
    (82, 83, "spider", call(crawler, width=54, height=18, shell=(50, 40, 45), legs=8)),
    (84, 87, "orc", person(height=80, bulk=1.2, skin=(110, 130, 80), shirt=(90, 60, 50), legs=(60, 50, 40), head="ears", weapon="axe", eyes=(240, 60, 40))),
    (88, 89, "dragon", call(dragon)),
    (90, 91, "demon", person(height=44, skin=(200, 70, 50), shirt=(180, 60, 45), legs=(160, 50, 40), head="horns", wings=(150, 50, 40), tail=(170, 50, 40), weapon="claws", hover=12)),
    (92, 92, "dwarf", person(height=54, bulk=1.4, shirt=(120, 70, 40), legs=(80, 60, 40), head="helm", metal=(170, 150, 100), beard=(200, 110, 50), weapon="axe")),
    (93, 94, "skeleton", person(height=72, bulk=0.8, skin=BONE, shirt=BONE, legs=BONE, head="skull", weapon="sword")),
    (95, 96, "walking dead", person(height=68, skin=(150, 170, 150), shirt=(70, 80, 70), legs=(60, 70, 60), head="bare", weapon="claws", eyes=(250, 60, 60))),
    (97, 98, "goblin", person(height=52, skin=GOBLIN, shirt=(110, 80, 50), legs=(80, 60, 40), head="ears", weapon="knife", eyes=(250, 220, 40))),
    (99, 100, "troll", person(height=100, bulk=1.35, skin=TROLL, shirt=(90, 80, 60), legs=(80, 90, 70), head="bare", weapon="club", eyes=(250, 220, 60))),
    (101, 103, "bat", call(bat, size=1.1)),
]


# The game draws a still figure's frame 14 pixels below the top of the
# 144-pixel maze view, so its feet stand 2 or 3 pixels above the view's
# bottom. The steps of these runs (src/encounters/encounter_animation.cpp)
# move the frame instead, up to 26 pixels down: their figures stand this many
# pixels higher, so that at their lowest step their feet are where a still
# figure's are.
STANDS_HIGHER = {"wisp": 4, "soldier": 11, "mirror image": 7}


def run_of(frame):
    for first, last, name, draw in SPRITES:
        if first <= frame <= last:
            return (first, last, name, draw), frame - first
    raise common.DataError("frame %d lies in no run" % frame)


def draw_frame(frame):
    (first, last, name, draw), step = run_of(frame)
    canvas = Canvas()
    draw(canvas, step, last - first + 1 if last > first else 1)
    px = canvas.finish()
    higher = STANDS_HIGHER.get(name, 0)
    if higher:
        if px[:higher, :, 3].any():
            raise common.DataError("the %s of frame %d stands too high to be raised %d pixels" % (name, frame, higher))
        px = numpy.concatenate([px[higher:], numpy.zeros_like(px[:higher])])
    return px


def build_sheet():
    rows = (FRAME_COUNT + PER_ROW - 1) // PER_ROW
    sheet = numpy.zeros((rows * FRAME_H, PER_ROW * FRAME_W, 4))
    for frame in range(FRAME_COUNT):
        x, y = FRAME_W * (frame % PER_ROW), FRAME_H * (frame // PER_ROW)
        sheet[y : y + FRAME_H, x : x + FRAME_W] = draw_frame(frame)
    return paint.to_image(sheet)


# The pictures this generator writes, under data/images/.
PICTURES = ("encounters/encounters.png",)


def generate(out_dir):
    sheet = pathlib.Path(out_dir) / "images" / PICTURES[0]
    common.ensure_dir(sheet.parent)
    paint.save(sheet, build_sheet())
