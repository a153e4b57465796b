"""The 68 maze textures: their numbers, names and how each is drawn.

The number is the texture number of the maze (the line of the texture list,
from 0). Zone texture sets pick walls, doors, see-through walls, floors and
ceilings by number, and a wall code of 15 or more names its texture
directly: 26 to 49 are passed like doors (37 blocks), so those numbers
hold doorways and openings; 15 to 25 and 50 and above are drawn but do not
hinder a walker, so maps block only with 13, 14 and 37.

kind: "wall" surfaces span a wall quad (two cells wide, one high), "see"
walls are see-through (drawn blended, clear where alpha is 0), "flat"
surfaces are floors and ceilings (one cell square).
"""
import numpy

from pictures import paint
from textures import recipes as r

DUNGEON_GREY = (104, 104, 108)
MORTAR = (58, 56, 54)
CITY_STONE = (196, 178, 140)


def dungeon_stone(s):
    r.masonry(s, DUNGEON_GREY, rows=4, length=0.6, mortar_colour=MORTAR)
    if s.fine:
        r.add_cracks(s, 3, (40, 40, 42), 0.5)
    r.weathering(s, 0.3)


def mossy_stone(s):
    r.masonry(s, (98, 104, 94), rows=5, length=0.5, mortar_colour=(50, 56, 44), tone=0.16, spread=0.5)
    r.add_moss(s, 0.45)
    r.weathering(s, 0.35, (16, 22, 14))


def red_brick(s):
    r.masonry(s, (150, 72, 52), rows=10, length=0.22, mortar=0.018, mortar_colour=(150, 142, 128),
              tone=0.12, tint=0.025, bevel=0.015, grain=0.22, spread=0.08)
    r.weathering(s, 0.25)


def timber_wall(s):
    r.boards(s, 7, (126, 88, 52), vertical=False, tone=0.12)
    r.weathering(s, 0.25)


def cave_rock(s):
    r.rock(s, (118, 104, 88), (34, 30, 28), 0.7, strata=0.25)


def dark_stone(s):
    r.masonry(s, (64, 66, 78), rows=3, length=0.7, mortar_colour=(24, 24, 30), tone=0.1, tint=0.01,
              bevel=0.06, spread=0.4)
    r.add_cracks(s, 2, (20, 20, 26), 0.5)


def city_wall(s):
    r.masonry(s, CITY_STONE, rows=5, length=0.5, mortar=0.018, mortar_colour=(150, 138, 112), tone=0.06,
              tint=0.01, bevel=0.025, grain=0.14, plinth=(0.22, 0.9))
    r.weathering(s, 0.18, (70, 60, 44))


def ruin_wall(s):
    r.masonry(s, (112, 108, 100), rows=5, length=0.45, mortar_colour=(44, 42, 40), tone=0.2, spread=0.6)
    holes = s.noise(0.25, 1.6)
    gone = paint.smoothstep(0.78, 0.82, holes) * (s.ys < s.h * 0.6)
    s.rgb = paint.mix(s.rgb, (16, 14, 14), gone)
    s.height = s.height * (1 - gone) - gone * 0.5
    r.add_cracks(s, 4, (36, 34, 32), 0.7)
    r.add_ivy(s, 0.4)


def sandstone(s):
    r.masonry(s, (196, 150, 96), rows=3, length=0.6, mortar=0.02, mortar_colour=(140, 104, 64), tone=0.1,
              tint=0.01, bevel=0.05, grain=0.2, spread=0.3)
    r.weathering(s, 0.15, (110, 74, 40))


def arena_wall(s):
    r.masonry(s, (170, 158, 136), rows=6, length=0.5, mortar_colour=(96, 88, 76), tone=0.1, bevel=0.03)
    band = paint.smoothstep(0.02, 0.0, numpy.abs(s.ys / s.h - 0.5) - 0.06)
    stripe = (s.xs // (s.h * 0.25)) % 2
    s.rgb = paint.mix(s.rgb, paint.mix((150, 36, 30), (210, 170, 60), stripe), band)
    s.height = s.height * (1 - band) + band * 0.5


def ice_wall(s):
    r.masonry(s, (150, 196, 224), rows=3, length=0.7, mortar=0.03, mortar_colour=(70, 110, 150), tone=0.1,
              tint=0.01, bevel=0.08, grain=0.3, spread=0.5)
    glint = s.noise(0.05, 0.8, (3.0, 1.0))
    s.rgb = paint.mix(s.rgb, (236, 248, 255), paint.smoothstep(0.8, 0.95, glint) * 0.7)
    r.add_cracks(s, 3, (220, 240, 255), 0.8)


def basalt(s):
    r.basalt_columns(s, 9)
    if s.fine:
        r.add_glow_cracks(s, (255, 96, 30), 0.25)


def palisade(s):
    r.logs(s, 9)


def crypt_wall(s):
    r.masonry(s, (92, 88, 84), rows=4, length=0.55, mortar_colour=(40, 38, 36), tone=0.12)
    r.niches(s, 4)
    r.weathering(s, 0.35, (20, 24, 18))


def timber_house(s):
    r.plaster(s, (222, 212, 190), (140, 120, 90))
    r.timber_frame(s)
    r.windows(s, [(0.32, 0.14, 0.58, 0.4), (1.42, 0.14, 1.68, 0.4)], lit=False)


def shuttered_house(s):
    r.plaster(s, (206, 168, 108), (120, 90, 50))
    plinth = paint.smoothstep(0.78 * s.h - 1, 0.78 * s.h + 1, s.ys)
    keep = (s.rgb, s.height)
    r.masonry(s, (150, 142, 130), rows=1, length=0.5, mortar_colour=(90, 86, 80), plinth=None)
    s.rgb = paint.mix(keep[0], s.rgb, plinth)
    s.height = keep[1] * (1 - plinth) + s.height * plinth
    r.windows(s, [(0.4, 0.18, 0.62, 0.52), (1.38, 0.18, 1.6, 0.52)], shutters=(52, 96, 60))


# Doors: the wall they stand in, then the doorway.

def dungeon_door(s):
    dungeon_stone(s)
    r.door(s, "oak", arch=True)


def mossy_door(s):
    mossy_stone(s)
    r.door(s, "grey", arch=True, frame_colour=(112, 118, 104))
    r.add_moss(s, 0.2)


def brick_door(s):
    red_brick(s)
    r.door(s, "dark", arch=False, frame_colour=(170, 160, 140), studs=False)


def timber_door(s):
    timber_wall(s)
    r.door(s, "oak", arch=False, frame="wood", frame_colour=(70, 46, 28), bands=True, studs=False)


def iron_door(s):
    dark_stone(s)
    r.door(s, "iron", arch=False, frame_colour=(90, 92, 100), bands=True, studs=True, knocker=False)


def city_door(s):
    city_wall(s)
    r.door(s, "green", arch=True, frame_colour=(214, 200, 168), studs=False, bands=False)


def shop_door(icon, leaf):
    def draw(s):
        city_wall(s)
        r.door(s, leaf, arch=False, frame_colour=(214, 200, 168), height=0.62, width=0.5, studs=False,
               bands=False)
        r.sign(s, icon)
    return draw


def temple_door(s):
    city_wall(s)
    r.door(s, "oak", arch=True, frame_colour=(230, 222, 200), width=0.7, height=0.78)
    r.sign(s, "cross", board=(200, 190, 170), paint_colour=(150, 40, 40))


def sealed_door(s):
    dungeon_stone(s)
    base = (s.rgb.copy(), s.height.copy())
    box = r.door_box(s, 0.62, 0.82)
    inner = r.arch_mask(s, box, True)
    outer = r.arch_mask(s, box, True, grow=s.px(0.05))
    red_brick(s)
    s.rgb = paint.mix(base[0], s.rgb * 0.85, inner)
    s.height = base[1] * (1 - inner) + s.height * inner * 0.6
    ring = outer * (1 - inner)
    s.rgb = paint.mix(s.rgb, (140, 136, 128), ring)
    s.height = s.height * (1 - ring) + ring


def curtain_door(s):
    dungeon_stone(s)
    box = r.door_box(s, 0.62, 0.82)
    inner = r.arch_mask(s, box, True)
    outer = r.arch_mask(s, box, True, grow=s.px(0.05))
    ring = outer * (1 - inner)
    s.rgb = paint.mix(s.rgb, (150, 146, 138), ring)
    folds = 0.55 + 0.45 * numpy.sin((s.xs - box[0]) / s.px(0.05) * numpy.pi) ** 2
    cloth = paint.colour((120, 30, 40)) * folds[:, :, None]
    s.rgb = paint.mix(s.rgb, cloth, inner)
    s.height = s.height * (1 - inner) + inner * folds * 0.5 + ring


def open_arch(s):
    dungeon_stone(s)
    box = r.door_box(s, 0.66, 0.86)
    inner = r.arch_mask(s, box, True)
    outer = r.arch_mask(s, box, True, grow=s.px(0.06))
    ring = outer * (1 - inner)
    s.rgb = paint.mix(s.rgb, (150, 146, 138), ring)
    depth = paint.smoothstep(box[3], box[1], s.ys)
    s.rgb = paint.mix(s.rgb, paint.mix((34, 30, 28), (6, 6, 8), depth), inner)
    s.height = s.height * (1 - inner) - inner * 0.8 + ring


def wood_gate(s):
    timber_wall(s)
    r.door(s, "dark", arch=False, frame="wood", frame_colour=(60, 40, 24), width=0.9, height=0.86,
           studs=False, knocker=False)


def sandstone_door(s):
    sandstone(s)
    r.door(s, "red", arch=True, frame_colour=(220, 180, 120))


def arena_gate(s):
    arena_wall(s)
    r.door(s, "oak", arch=True, frame_colour=(190, 176, 150), width=0.9, height=0.86)


def basalt_door(s):
    basalt(s)
    r.door(s, "iron", arch=False, frame_colour=(40, 38, 42), knocker=False)


def palisade_gate(s):
    palisade(s)
    r.door(s, "oak", arch=False, frame="wood", frame_colour=(64, 44, 28), width=0.8, height=0.86,
           studs=False, knocker=False)
    left, top, right, bottom = s.door_box

    def draw(d, k):
        d.line([(left * k, (bottom - s.px(0.12)) * k), (right * k, (top + s.px(0.12)) * k)],
               fill=255, width=max(1, int(s.px(0.05) * k)))
    brace = s.mask(draw) * r.arch_mask(s, s.door_box, False)
    s.rgb = paint.mix(s.rgb, (96, 66, 40), brace)
    s.height = s.height + brace


def crypt_door(s):
    crypt_wall(s)
    r.door(s, "slab", arch=True, frame_colour=(120, 114, 104), bands=False, studs=False, knocker=False)


# See-through walls.

def grille(s):
    r.lattice(s, 10, (70, 70, 76))


def iron_bars(s):
    r.bars(s, 12, (70, 70, 78))


def portcullis(s):
    r.bars(s, 10, (60, 58, 60), thickness=0.05, cross=(), horizontal=5, spikes=True, frame=False, rust=0.3)


def mossy_grate(s):
    r.bars(s, 9, (82, 70, 58), thickness=0.045, rust=0.6)
    vine = s.noise(0.3, 1.5)
    leaf = paint.smoothstep(0.7, 0.78, vine) * paint.smoothstep(0.45, 0.55, s.noise(0.03, 0.8))
    s.rgb = paint.mix(s.rgb, (58, 96, 42), leaf)
    s.alpha = (s.alpha + leaf).clip(0, 1)


def brick_arch(s):
    red_brick(s)
    box = r.door_box(s, 1.3, 0.8)
    box = (box[0], box[1] - s.px(0.04), box[2], box[3] - s.px(0.12))
    inner = r.arch_mask(s, box, True)
    s.alpha = 1.0 - inner


def iron_gate(s):
    r.bars(s, 14, (44, 44, 50), thickness=0.025, cross=(0.12, 0.6))

    def draw(d, k):
        for i in range(14):
            x = (i + 0.5) * s.w / 14
            y = s.px(0.36)
            rr = s.w / 28 * 0.8
            d.arc([(x - rr) * k, (y - rr) * k, (x + rr) * k, (y + rr) * k], 0, 360, fill=255,
                  width=max(1, int(s.px(0.02) * k)))
    m = s.mask(draw)
    s.rgb = paint.mix(s.rgb, (50, 50, 56), m)
    s.alpha = (s.alpha + m).clip(0, 1)


def thicket(s):
    r.foliage(s, density=0.6, gaps=True)


def basalt_grate(s):
    r.bars(s, 8, (36, 34, 38), thickness=0.06, cross=(0.5,), rust=0.2)


def crypt_bars(s):
    r.bars(s, 10, (88, 78, 66), thickness=0.03, rust=0.5)

    def draw(d, k):
        cx, cy = s.w * 0.5, s.px(0.08)
        for i in range(9):
            a = numpy.pi * (0.05 + 0.9 * i / 8)
            d.line([(cx * k, cy * k), ((cx + numpy.cos(a) * s.px(0.45)) * k, (cy + numpy.sin(a) * s.px(0.45)) * k)],
                   fill=255, width=1)
        for rad in (0.12, 0.22, 0.33):
            d.arc([(cx - s.px(rad)) * k, (cy - s.px(rad)) * k, (cx + s.px(rad)) * k, (cy + s.px(rad)) * k],
                  0, 180, fill=255, width=1)
    web = s.mask(draw)
    s.rgb = paint.mix(s.rgb, (210, 210, 210), web * 0.8)
    s.alpha = (s.alpha + web * 0.7).clip(0, 1)


# Floors and ceilings.

def paved(s):
    r.masonry(s, (132, 130, 126), rows=4, length=0.25, mortar_colour=(60, 58, 56), stagger=0.0, spread=0.0,
              tone=0.1, bevel=0.03)


def flagstones(s):
    r.stones_voronoi(s, 14, (128, 122, 112), (48, 46, 44), gap=0.015, round_top=0.2, tint=0.02)


def cobbles(s):
    r.stones_voronoi(s, 60, (120, 116, 110), (52, 48, 44), gap=0.02, round_top=0.8, tone=0.2, tint=0.02)


def earth_floor(s):
    r.earth(s, (112, 86, 60))


def checker_floor(s):
    r.checker(s, 4, (214, 210, 200), (40, 38, 44))


def plank_floor(s):
    r.boards(s, 6, (140, 98, 60), vertical=True, tone=0.14)


def carpet_floor(s):
    r.carpet(s, (130, 30, 34), (200, 160, 70), (40, 30, 70))


def slate_floor(s):
    r.masonry(s, (70, 74, 82), rows=3, length=0.34, mortar_colour=(26, 26, 30), stagger=0.5, spread=0.1,
              tone=0.14, bevel=0.02, grain=0.25)


def mosaic_floor(s):
    index, d1, d2 = paint.cells_voronoi(s.rng, s.h, s.w, 160 if s.fine else 60)
    u = s.xs / s.w - 0.5
    v = s.ys / s.h - 0.5
    ring = numpy.sqrt(u * u + v * v)
    pattern = (numpy.floor(ring * (10 if s.fine else 6)) % 3)
    palette = numpy.array([(170, 60, 40), (220, 200, 150), (50, 80, 120)], dtype=float)
    rgb = palette[pattern.astype(int)]
    edge = (d2 - d1) * 0.5
    face = paint.smoothstep(0.5, 1.8, edge)
    shade = 0.85 + 0.3 * s.rng.random(len(numpy.unique(index)) + 200)[index]
    s.rgb = paint.mix((60, 56, 50), rgb * shade[:, :, None], face)
    s.height = face * 0.5


def rough_floor(s):
    r.rock(s, (96, 88, 78), (36, 32, 30), 0.4, ridges=False)


def sand_floor(s):
    r.sand(s, (214, 182, 128))


def grass_floor(s):
    r.grass(s)


def frost_stone(s):
    r.masonry(s, (150, 168, 184), rows=3, length=0.34, mortar_colour=(88, 104, 120), stagger=0.35, tone=0.1,
              bevel=0.03)
    r.add_frost(s, 0.5)


def stone_ceiling(s):
    r.masonry(s, (104, 98, 90), rows=3, length=0.5, mortar_colour=(46, 44, 42), tone=0.12, bevel=0.04)
    r.weathering(s, 0.0)


def cave_ceiling(s):
    r.rock(s, (88, 80, 72), (20, 18, 18), 0.5)


def beam_ceiling(s):
    r.beams(s, 2, (84, 56, 34), (120, 86, 54))


def vault_ceiling(s):
    r.masonry(s, (124, 70, 52), rows=8, length=0.3, mortar_colour=(70, 62, 56), tone=0.14, spread=0.1,
              bevel=0.015)
    rib = paint.smoothstep(0.4, 0.44, numpy.abs((s.xs / s.w * 2) % 1.0 - 0.5))
    s.rgb = paint.mix(s.rgb, (150, 144, 130), rib)
    s.height = s.height * (1 - rib) + rib * 1.3


def canvas_ceiling(s):
    r.canvas_stripes(s, 6, (190, 50, 40), (230, 214, 180))


def plaster_ceiling(s):
    r.plaster(s, (226, 220, 206), (150, 140, 120))


def coffered_ceiling(s):
    r.coffers(s, 2, (96, 64, 38), (140, 100, 62))


# number, name, kind, drawing
TEXTURES = [
    (0, "ironGrille", "see", grille),
    (1, "pavedFloor", "flat", paved),
    (2, "ironBars", "see", iron_bars),
    (3, "flagstoneFloor", "flat", flagstones),
    (4, "dungeonStone", "wall", dungeon_stone),
    (5, "dungeonDoor", "wall", dungeon_door),
    (6, "dungeonPortcullis", "see", portcullis),
    (7, "cobbleFloor", "flat", cobbles),
    (8, "earthFloor", "flat", earth_floor),
    (9, "mossyStone", "wall", mossy_stone),
    (10, "mossyDoor", "wall", mossy_door),
    (11, "mossyGrate", "see", mossy_grate),
    (12, "redBrick", "wall", red_brick),
    (13, "brickDoor", "wall", brick_door),
    (14, "brickArch", "see", brick_arch),
    (15, "checkerFloor", "flat", checker_floor),
    (16, "timberWall", "wall", timber_wall),
    (17, "timberDoor", "wall", timber_door),
    (18, "plankFloor", "flat", plank_floor),
    (19, "carpetFloor", "flat", carpet_floor),
    (20, "caveRock", "wall", cave_rock),
    (21, "darkStone", "wall", dark_stone),
    (22, "ironDoor", "wall", iron_door),
    (23, "ironGate", "see", iron_gate),
    (24, "slateFloor", "flat", slate_floor),
    (25, "cityWall", "wall", city_wall),
    (26, "cityDoor", "wall", city_door),
    (27, "shopDoor", "wall", shop_door("bag", "blue")),
    (28, "tavernDoor", "wall", shop_door("mug", "oak")),
    (29, "innDoor", "wall", shop_door("bed", "green")),
    (30, "bankDoor", "wall", shop_door("coin", "dark")),
    (31, "guildDoor", "wall", shop_door("star", "blue")),
    (32, "smithyDoor", "wall", shop_door("anvil", "dark")),
    (33, "templeDoor", "wall", temple_door),
    (34, "mosaicFloor", "flat", mosaic_floor),
    (35, "ruinWall", "wall", ruin_wall),
    (36, "caveCeiling", "flat", cave_ceiling),
    (37, "sealedDoor", "wall", sealed_door),
    (38, "curtainDoor", "wall", curtain_door),
    (39, "openArch", "wall", open_arch),
    (40, "beamCeiling", "flat", beam_ceiling),
    (41, "woodGate", "wall", wood_gate),
    (42, "roughFloor", "flat", rough_floor),
    (43, "sandstoneWall", "wall", sandstone),
    (44, "sandstoneDoor", "wall", sandstone_door),
    (45, "sandFloor", "flat", sand_floor),
    (46, "arenaWall", "wall", arena_wall),
    (47, "arenaGate", "wall", arena_gate),
    (48, "treeWall", "wall", lambda s: r.trees(s)),
    (49, "thicket", "see", thicket),
    (50, "grassFloor", "flat", grass_floor),
    (51, "iceWall", "wall", ice_wall),
    (52, "frostStone", "flat", frost_stone),
    (53, "timberHouse", "wall", timber_house),
    (54, "shutteredHouse", "wall", shuttered_house),
    (55, "basaltWall", "wall", basalt),
    (56, "basaltDoor", "wall", basalt_door),
    (57, "basaltGrate", "see", basalt_grate),
    (58, "palisade", "wall", palisade),
    (59, "palisadeGate", "wall", palisade_gate),
    (60, "vaultCeiling", "flat", vault_ceiling),
    (61, "stoneCeiling", "flat", stone_ceiling),
    (62, "canvasCeiling", "flat", canvas_ceiling),
    (63, "plasterCeiling", "flat", plaster_ceiling),
    (64, "cofferedCeiling", "flat", coffered_ceiling),
    (65, "cryptWall", "wall", crypt_wall),
    (66, "cryptDoor", "wall", crypt_door),
    (67, "cryptBars", "see", crypt_bars),
]
