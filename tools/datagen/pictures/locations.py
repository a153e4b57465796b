"""The places behind the location screens, one function per picture.

Each function paints one place on a Scene (pictures/scene.py) in 320 x 72
units: the back wall down to about row 52, the floor below. The same
function paints the classic and the new picture of a place; the new style
adds light, shadow and the finer props (those behind "if sc.fine").
"""
import math

from pictures import scene as k
from pictures.scene import HEIGHT, WIDTH, darker

WOOD = (112, 74, 42)
DARK_WOOD = (70, 46, 28)
STONE = (108, 104, 100)
PLASTER = (196, 180, 150)


def hovel(sc):
    k.planks(sc, 0, 0, WIDTH, 52, (84, 60, 40), 11)
    k.floor(sc, (74, 58, 40), kind="earth")
    sc.shade(0, 0, WIDTH, 20, 0.4, "up")
    k.window(sc, 60, 12, 16, 14, (24, 30, 60), night=True)
    # Straw pallet and a blanket.
    sc.poly([(14, 60), (96, 60), (100, 66), (10, 66)], (196, 170, 90))
    sc.rect(30, 57, 84, 62, (110, 60, 50))
    sc.rect(16, 57, 28, 61, (210, 200, 170))
    # Hearth with a pot over the fire.
    for x in range(170, 206, 6):
        sc.ellipse(x, 58, 3.5, 2.5, (90, 86, 80))
    k.fireplace(sc, 168, 40, 40, 16, stone=(90, 84, 78))
    sc.line([(176, 30), (200, 30)], (40, 36, 34), 1)
    sc.ellipse(188, 42, 6, 4, (40, 38, 40))
    k.stool(sc, 226, 58)
    k.table(sc, 250, 50, 40, (96, 66, 40))
    k.candle(sc, 262, 45)
    k.mug(sc, 276, 46, (120, 100, 70), foam=False)
    sc.line([(300, 0), (318, 14)], (200, 200, 200), 0.3)
    sc.line([(306, 0), (318, 8)], (200, 200, 200), 0.3)


def rathskeller(sc):
    k.back_wall(sc, (60, 50, 44), 52)
    # Brick vaults.
    for cx in (40, 160, 280):
        k.bricks(sc, cx - 60, 0, cx + 60, 52, (128, 70, 50), (70, 56, 48), 10, 4)
        sc.ellipse(cx, 52, 48, 44, (30, 22, 18))
        sc.ellipse(cx, 52, 44, 40, (44, 34, 28))
        if sc.fine:
            sc.shade(cx - 44, 12, cx + 44, 52, 0.5, "up")
    k.floor(sc, (92, 84, 76), kind="flags")
    # Racked barrels on the right.
    for row, y in enumerate((26, 39)):
        for i in range(4):
            k.barrel(sc, 230 + i * 20 + (row * 10), y, 18, 13, sc.vary((120, 78, 40)), lying=True)
    # Bar counter with mugs on the left.
    k.counter(sc, 10, 44, 130, 60)
    for x in (20, 38, 60, 86, 110):
        k.mug(sc, x, 38)
    k.lantern(sc, 160, 18)
    k.table(sc, 150, 52, 40)
    k.stool(sc, 142, 60)
    k.stool(sc, 196, 60)
    k.mug(sc, 166, 47)
    if sc.fine:
        k.candle(sc, 176, 46)


def _shop_goods_wall(sc):
    k.planks(sc, 0, 0, WIDTH, 52, (122, 90, 60), 14)
    for y in (14, 26, 38):
        k.shelf(sc, 8, 150, y)
        k.shelf_goods(sc, 9, 148, y, ("jar", "box", "bottle"))
    # Hanging pots and rope.
    for x in (170, 182, 194):
        sc.line([(x, 0), (x, 8)], (50, 40, 30), 0.5)
        sc.ellipse(x, 10, 4, 3, (90, 80, 70))
    sc.ring(214, 20, 7, 7, (180, 150, 90), 1.5)
    sc.ring(214, 20, 4, 4, (180, 150, 90), 1.2)


def general_store(sc):
    _shop_goods_wall(sc)
    k.floor(sc, (110, 80, 50))
    for y in (14, 26, 38):
        k.shelf(sc, 228, 316, y)
        k.shelf_goods(sc, 229, 314, y, ("box", "jar"))
    k.counter(sc, 40, 46, 210, 62)
    # Scales on the counter.
    sc.line([(120, 30), (120, 43)], (160, 130, 60), 0.8)
    sc.line([(110, 31), (130, 31)], (160, 130, 60), 0.8)
    for x in (110, 130):
        sc.line([(x, 31), (x, 38)], (160, 130, 60), 0.4)
        sc.ellipse(x, 39, 4, 1.3, (180, 150, 70))
    k.coins(sc, 150, 43, 4)
    k.sack(sc, 12, 56)
    k.sack(sc, 22, 58, (160, 130, 90))
    k.barrel(sc, 220, 50, 12, 16)
    k.barrel(sc, 236, 52, 12, 14, (110, 70, 36))
    k.lantern(sc, 100, 12)


def new_shop(sc):
    """The new art's one shop picture, for the store and the clothes shops:
    wares on the left, garments on the right, one counter."""
    _shop_goods_wall(sc)
    k.floor(sc, (110, 80, 50))
    # A rack of garments and hats.
    sc.line([(226, 16), (312, 16)], (80, 60, 40), 1.2)
    colours = [(160, 40, 50), (50, 80, 150), (70, 120, 60), (200, 170, 80), (120, 60, 130), (190, 180, 170)]
    for i in range(8):
        x = 230 + i * 10
        c = colours[i % len(colours)]
        sc.poly([(x - 4, 18), (x + 4, 18), (x + 5, 40), (x - 5, 40)], c)
        sc.line([(x, 16), (x, 18)], (60, 50, 40), 0.5)
    for i, x in enumerate((240, 262, 284)):
        sc.ellipse(x, 8, 6, 2, colours[(i + 2) % len(colours)])
        sc.rect(x - 3.5, 4, x + 3.5, 8, colours[(i + 2) % len(colours)])
    # Bolts of cloth.
    for i in range(4):
        sc.rect(226 + i * 11, 44, 235 + i * 11, 54, colours[(i + 3) % len(colours)])
    k.counter(sc, 40, 46, 200, 62)
    k.coins(sc, 150, 43, 4)
    k.bottle(sc, 80, 38, (90, 140, 70))
    sc.rect(100, 40, 112, 44, (160, 40, 50))
    k.lantern(sc, 110, 12)
    k.lantern(sc, 270, 6)
    k.sack(sc, 12, 56)


def clothing_shop(sc):
    k.back_wall(sc, (150, 120, 130), 52)
    for x in range(0, WIDTH, 16):
        sc.line([(x, 0), (x, 52)], (130, 100, 110), 1.5)
    k.floor(sc, (120, 90, 70))
    colours = [(160, 40, 50), (50, 80, 150), (70, 120, 60), (200, 170, 80), (120, 60, 130), (190, 180, 170),
               (60, 60, 70)]
    for rack, (x0, x1) in enumerate(((10, 110), (200, 310))):
        sc.line([(x0, 14), (x1, 14)], (90, 70, 50), 1.2)
        sc.rect(x0, 14, x0 + 1.5, 52, (90, 70, 50))
        sc.rect(x1 - 1.5, 14, x1, 52, (90, 70, 50))
        for i in range(int((x1 - x0) / 10)):
            x = x0 + 6 + i * 10
            c = colours[(i + rack * 3) % len(colours)]
            sc.poly([(x - 4, 16), (x + 4, 16), (x + 6, 44), (x - 6, 44)], c)
            sc.line([(x, 14), (x, 16)], (60, 50, 40), 0.5)
    # A dress form in the middle, a mirror, hats on a shelf.
    sc.poly([(150, 20), (166, 20), (170, 40), (146, 40)], (170, 40, 60))
    sc.ellipse(158, 18, 5, 3, (200, 190, 170))
    sc.rect(157, 40, 159, 56, (80, 60, 40))
    sc.rect(150, 56, 166, 58, (80, 60, 40))
    sc.ellipse(130, 28, 7, 14, (200, 170, 80))
    sc.ellipse(130, 28, 5.5, 12.5, (170, 190, 210))
    k.shelf(sc, 176, 196, 10)
    for i, x in enumerate((180, 189)):
        sc.ellipse(x + 2, 9, 4, 1.3, colours[i + 2])
        sc.rect(x, 5, x + 4.5, 9, colours[i + 2])
    k.rug(sc, 110, 210, 60, 70, (90, 40, 80))


def evil_guild(sc):
    k.stones(sc, 0, 0, WIDTH, 52, (54, 40, 62), (24, 16, 28), 24, 8)
    k.floor(sc, (40, 30, 44), kind="flags")
    sc.shade(0, 0, WIDTH, 52, 0.4, "up")
    # A red eye sigil over a black altar.
    sc.ring(160, 22, 16, 16, (180, 20, 20), 1.5)
    sc.ellipse(160, 22, 10, 5, (200, 30, 20))
    sc.ellipse(160, 22, 3, 4.5, (20, 0, 0))
    for a in range(0, 360, 45):
        r = math.radians(a)
        sc.line([(160 + math.cos(r) * 18, 22 + math.sin(r) * 18), (160 + math.cos(r) * 23, 22 + math.sin(r) * 23)],
                (180, 20, 20), 1.2)
    sc.glow(160, 22, 34, (200, 30, 30), 0.3)
    sc.rect(130, 42, 190, 56, (20, 16, 22))
    sc.rect(126, 40, 194, 43, (40, 30, 44))
    for x in (136, 150, 170, 184):
        k.candle(sc, x, 36)
    k.skull(sc, 160, 37, 2.6)
    for x in (40, 84, 236, 280):
        k.figure(sc, x, 64, 30, (30, 22, 36), hood=True)
    k.banner(sc, 100, 4, 14, 30, (100, 10, 20), (20, 0, 0))
    k.banner(sc, 206, 4, 14, 30, (100, 10, 20), (20, 0, 0))


def good_guild(sc):
    k.stones(sc, 0, 0, WIDTH, 52, (206, 200, 186), (160, 154, 140), 26, 9)
    k.floor(sc, (180, 176, 166), kind="marble")
    for x in (30, 96, 224, 290):
        k.column(sc, x, 0, 52, 12, (226, 222, 210))
    # A golden sun above a white altar.
    sc.glow(160, 20, 40, (255, 240, 170), 0.5)
    for a in range(0, 360, 30):
        r = math.radians(a)
        sc.line([(160, 20), (160 + math.cos(r) * 18, 20 + math.sin(r) * 18)], (240, 200, 80), 1.4)
    sc.ellipse(160, 20, 9, 9, (250, 210, 90))
    sc.rect(134, 42, 186, 56, (236, 232, 224))
    sc.rect(130, 40, 190, 43, (214, 196, 120))
    k.banner(sc, 60, 4, 14, 34, (40, 70, 170), (240, 200, 80))
    k.banner(sc, 246, 4, 14, 34, (40, 70, 170), (240, 200, 80))
    k.figure(sc, 112, 64, 30, (230, 228, 220))
    k.figure(sc, 208, 64, 30, (230, 228, 220), staff=True)


def guild_hall(sc, ward=(60, 90, 160)):
    """A guild's hall of study (the City guild and the new art's guild)."""
    k.stones(sc, 0, 0, WIDTH, 52, (96, 90, 104), (60, 56, 66), 24, 8)
    k.floor(sc, (90, 70, 50))
    k.bookcase(sc, 6, 70, 4, 52)
    k.bookcase(sc, 250, 314, 4, 52)
    k.arch_window(sc, 110, 6, 18, 30, (60, 80, 130))
    k.arch_window(sc, 192, 6, 18, 30, (60, 80, 130))
    if sc.fine:
        sc.glow(119, 20, 26, (170, 190, 255), 0.25)
        sc.glow(201, 20, 26, (170, 190, 255), 0.25)
    k.banner(sc, 153, 2, 14, 28, ward, (240, 210, 90))
    # Lectern with an open book, and a glowing orb on a stand.
    sc.poly([(92, 46), (104, 46), (101, 60), (95, 60)], DARK_WOOD)
    sc.poly([(88, 44), (108, 44), (106, 40), (90, 40)], (230, 222, 196))
    sc.line([(98, 40), (98, 44)], (140, 120, 100), 0.5)
    sc.rect(222, 44, 226, 62, (90, 80, 70))
    sc.rect(216, 60, 232, 62, (90, 80, 70))
    sc.ellipse(224, 40, 6, 6, (120, 200, 255))
    sc.ellipse(222, 38, 2, 2, (230, 250, 255))
    sc.glow(224, 40, 22, (120, 200, 255), 0.45)
    sc.light(224, 40, 50, 0.4)
    k.rug(sc, 120, 200, 58, 70, (60, 50, 110), (200, 170, 80))
    k.candle(sc, 132, 46)
    k.table(sc, 124, 50, 20, DARK_WOOD)
    k.figure(sc, 160, 62, 28, (70, 60, 130), hood=True, staff=True)


def city_guild(sc):
    guild_hall(sc, (120, 40, 50))


def stairway_up(sc):
    k.stones(sc, 0, 0, WIDTH, 72, STONE, (60, 58, 56), 22, 8)
    sc.shade(0, 0, WIDTH, 72, 0.3, "down")
    # Steps climbing to the right toward a lit opening.
    sc.rect(230, 0, 300, 20, (250, 230, 170))
    sc.glow(265, 10, 60, (255, 240, 190), 0.5)
    k.stairs_up(sc, 60, 300, 72, 13, 18, 5, (130, 124, 116))
    sc.line([(60, 40), (290, 0)], (90, 70, 50), 1.5)
    for i in range(8):
        x = 70 + i * 28
        sc.line([(x, 72 - (x - 60) / 18 * 5 - 5), (x, 40 - (x - 60) * 40 / 230)], (90, 70, 50), 0.8)
    k.torch(sc, 40, 22)


def stairway_down(sc):
    k.stones(sc, 0, 0, WIDTH, 72, (96, 92, 88), (50, 48, 46), 22, 8)
    # An arched opening in the middle; steps run down through it and
    # away, each one narrower and darker, into the dark below.
    sc.rect(104, 10, 216, 72, (70, 66, 64))
    sc.ellipse(160, 16, 56, 14, (70, 66, 64))
    sc.rect(108, 16, 212, 72, (8, 8, 10))
    sc.ellipse(160, 18, 52, 12, (8, 8, 10))
    for i in range(9):
        t = i / 9.0
        half = 52 - 30 * t
        top = 70 - 6.4 * (i + 1)
        shade = (1.0 - t) ** 1.6
        sc.rect(160 - half, top, 160 + half, top + 6.4, tuple(c * shade for c in (150, 142, 132)))
        sc.rect(160 - half, top, 160 + half, top + 1.2, tuple(c * shade for c in (190, 182, 170)))
    sc.shade(108, 12, 212, 40, 0.8, "up")
    k.torch(sc, 84, 26)
    k.torch(sc, 236, 26)
    sc.rect(0, 68, WIDTH, 72, (70, 66, 62))


def smithy(sc, night=False):
    k.stones(sc, 0, 0, WIDTH, 52, (84, 76, 70) if not night else (58, 60, 76), (40, 36, 34) if not night else
             (28, 28, 38), 20, 8)
    k.floor(sc, (70, 60, 52) if not night else (44, 44, 56), kind="earth")
    # Forge on the left: hood, hearth, coals.
    sc.poly([(20, 0), (100, 0), (86, 24), (34, 24)], (60, 54, 50) if not night else (40, 40, 52))
    sc.rect(26, 32, 94, 52, (96, 86, 80) if not night else (64, 62, 74))
    sc.rect(34, 24, 86, 34, (30, 20, 16))
    ember = (255, 110, 30) if not night else (160, 40, 20)
    for i in range(9):
        sc.ellipse(38 + i * 5.5, 32, 3, 2, ember)
    if not night:
        for dx, hh in ((48, 9), (58, 13), (68, 10), (76, 7)):
            sc.poly([(dx - 4, 33), (dx + 4, 33), (dx, 33 - hh)], (255, 190, 60))
        sc.glow(60, 30, 46, (255, 140, 50), 0.5)
        sc.light(60, 30, 110, 0.6)
    else:
        sc.glow(60, 32, 30, (200, 60, 20), 0.4)
    # Bellows.
    sc.poly([(100, 38), (122, 34), (122, 46), (100, 42)], (110, 70, 40))
    # Anvil in the middle, hammer on it.
    anvil = (70, 70, 76) if not night else (70, 74, 96)
    sc.poly([(136, 46), (186, 46), (178, 50), (168, 51), (172, 60), (148, 60), (152, 51), (142, 50)], anvil)
    sc.poly([(126, 46), (136, 46), (142, 49)], anvil)
    sc.rect(146, 60, 176, 66, darker(anvil, 0.8))
    sc.rect(160, 40, 176, 43, (60, 56, 56))
    sc.rect(150, 41, 162, 42.5, (120, 90, 60))
    # Tools and blades on the wall, a quench barrel.
    for i, x in enumerate((214, 226, 238, 250)):
        sc.line([(x, 8), (x, 34)], (180, 184, 190) if not night else (130, 136, 160), 1.6)
        sc.rect(x - 3, 32, x + 3, 34, (150, 120, 60))
        sc.rect(x - 1, 34, x + 1, 40, (90, 60, 36))
    sc.line([(270, 10), (290, 30)], (120, 120, 126), 1.2)
    sc.line([(290, 10), (270, 30)], (120, 120, 126), 1.2)
    k.barrel(sc, 286, 48, 16, 18, (90, 64, 40))
    sc.ellipse(294, 49, 7, 1.3, (40, 60, 70))
    if night:
        k.window(sc, 176, 8, 18, 18, (20, 24, 56), night=True)
        sc.ellipse(188, 13, 2.4, 2.4, (230, 230, 210))
        sc.glow(185, 40, 60, (120, 140, 200), 0.25)
    elif sc.fine:
        for i in range(14):
            x = 150 + sc.between(-14, 14)
            y = 36 + sc.between(-12, 4)
            sc.rect(x, y, x + 0.8, y + 0.8, (255, 220, 120))


def smithy_night(sc):
    smithy(sc, night=True)


def tavern(sc):
    k.planks(sc, 0, 0, WIDTH, 52, (108, 74, 44), 12)
    k.beam(sc, 0, 0, WIDTH, 4)
    for x in (0, 106, 212, 316):
        k.beam(sc, x, 0, x + 4, 52)
    k.floor(sc, (100, 68, 40))
    # Bar with barrels and bottles behind it.
    for y in (14, 26):
        k.shelf(sc, 222, 312, y)
        k.shelf_goods(sc, 224, 310, y, ("bottle",))
    k.barrel(sc, 226, 34, 12, 14)
    k.barrel(sc, 246, 34, 12, 14)
    k.counter(sc, 218, 46, 318, 64)
    k.mug(sc, 240, 40)
    k.mug(sc, 270, 40)
    k.fireplace(sc, 120, 22, 40, 30)
    # Tables with mugs and candles.
    for x, w in ((18, 44), (168, 40)):
        k.table(sc, x, 52, w)
        k.mug(sc, x + 8, 47)
        k.mug(sc, x + w - 12, 47, (170, 130, 70))
        k.candle(sc, x + w / 2, 47)
        k.stool(sc, x - 8, 60)
        k.stool(sc, x + w + 2, 60)
    k.lantern(sc, 60, 12)
    k.lantern(sc, 200, 12)
    k.figure(sc, 292, 46, 22, (110, 60, 40))


def inn(sc):
    k.back_wall(sc, PLASTER, 52)
    for x in (0, 80, 160, 240, 316):
        k.beam(sc, x, 0, x + 4, 52)
    k.beam(sc, 0, 0, WIDTH, 4)
    k.floor(sc, (120, 84, 50))
    # Staircase to the rooms on the left.
    k.stairs_up(sc, 4, 70, 64, 8, 7, 6, (110, 76, 44))
    sc.line([(4, 40), (62, 8)], DARK_WOOD, 1.5)
    # Key board and the desk with its bell and book.
    sc.rect(120, 10, 170, 30, DARK_WOOD)
    for r in range(2):
        for c in range(6):
            x = 125 + c * 8
            y = 14 + r * 8
            sc.ellipse(x, y, 1, 1, (220, 190, 80))
            sc.line([(x, y + 1), (x, y + 4)], (200, 170, 70), 0.6)
    k.counter(sc, 100, 44, 200, 62)
    sc.ellipse(180, 40, 3, 2.5, (220, 180, 70))
    sc.rect(118, 40, 132, 43, (230, 220, 190))
    k.candle(sc, 150, 38)
    k.figure(sc, 150, 44, 24, (60, 90, 70))
    # Fireplace and an armchair.
    k.fireplace(sc, 230, 24, 40, 28)
    sc.rect(286, 46, 306, 58, (130, 40, 40))
    sc.rect(286, 36, 290, 58, (120, 36, 36))
    k.rug(sc, 200, 300, 60, 70)
    k.window(sc, 210, 10, 14, 18, (120, 160, 200))


def bank(sc):
    k.stones(sc, 0, 0, WIDTH, 52, (200, 194, 180), (150, 144, 132), 30, 10)
    k.floor(sc, (170, 160, 150), kind="marble")
    for x in (20, 300):
        k.column(sc, x, 0, 52, 12, (220, 214, 200))
    # The vault door on the right.
    sc.ellipse(262, 28, 22, 22, (90, 90, 96))
    sc.ellipse(262, 28, 19, 19, (140, 140, 150))
    sc.ring(262, 28, 12, 12, (90, 90, 96), 1.2)
    for a in range(0, 360, 60):
        r = math.radians(a)
        sc.line([(262, 28), (262 + math.cos(r) * 10, 28 + math.sin(r) * 10)], (80, 80, 86), 1.4)
    sc.ellipse(262, 28, 3, 3, (200, 180, 90))
    # Counters with brass grilles and coins.
    k.counter(sc, 34, 38, 226, 60, (120, 84, 56), (160, 120, 80))
    for x0 in (40, 104, 168):
        sc.rect(x0, 12, x0 + 50, 37, (40, 30, 26))
        for i in range(9):
            sc.line([(x0 + 3 + i * 5.5, 12), (x0 + 3 + i * 5.5, 37)], (200, 170, 80), 0.6)
        sc.rect(x0 - 1, 10, x0 + 51, 13, (200, 170, 80))
        sc.rect(x0 + 16, 30, x0 + 34, 37, (60, 46, 36))
        k.figure(sc, x0 + 25, 38, 20, (50, 60, 90))
    for x, n in ((60, 5), (70, 3), (124, 4), (190, 6), (200, 2)):
        k.coins(sc, x, 35, n)
    sc.poly([(140, 36), (154, 36), (152, 33), (142, 33)], (236, 196, 70))
    sc.poly([(146, 33), (160, 33), (158, 30), (148, 30)], (220, 180, 60))


def healer(sc, present=True, lamp=True):
    k.back_wall(sc, (206, 212, 196), 52)
    k.floor(sc, (150, 130, 100))
    # Cot with white sheets.
    sc.rect(20, 48, 110, 56, (236, 236, 230))
    sc.rect(20, 56, 110, 58, (120, 90, 60))
    sc.rect(22, 44, 38, 49, (250, 250, 246))
    for x in (22, 106):
        sc.rect(x, 58, x + 2, 66, (110, 80, 54))
    # Shelves of remedies and hanging herbs.
    for y in (14, 26):
        k.shelf(sc, 140, 236, y)
        k.shelf_goods(sc, 142, 234, y, ("bottle", "jar"))
    for x in (250, 262, 274, 286):
        sc.line([(x, 0), (x, 6)], (90, 70, 50), 0.5)
        sc.poly([(x - 3, 6), (x + 3, 6), (x + 1, 16), (x - 1, 16)], (80, 130, 60))
    # Table with mortar and pestle.
    k.table(sc, 150, 46, 60)
    sc.ellipse(170, 43, 5, 3, (150, 146, 140))
    sc.line([(172, 42), (178, 36)], (120, 100, 80), 1.0)
    k.bottle(sc, 190, 40, (60, 160, 140))
    k.candle(sc, 200, 41, lit=lamp)
    # A green cross on the wall.
    sc.rect(64, 10, 70, 30, (40, 150, 70))
    sc.rect(57, 17, 77, 23, (40, 150, 70))
    if present:
        k.figure(sc, 124, 62, 30, (230, 236, 226), head=(214, 176, 140), arms_out=True)
        sc.rect(118, 38, 130, 40, (40, 150, 70))
    if not lamp:
        sc.shade(0, 0, WIDTH, HEIGHT, 0.35, "right")


def healer_in(sc):
    healer(sc, present=True)


def healer_away(sc):
    healer(sc, present=False, lamp=False)


def healer_room(sc):
    healer(sc, present=False)


def trolls(sc):
    sc.rect(0, 0, WIDTH, HEIGHT, (40, 40, 38))
    sc.grain(0, 0, WIDTH, HEIGHT, 0.25, 14.0)
    # Rough cave wall: boulders.
    for _ in range(24):
        x = sc.between(0, WIDTH)
        y = sc.between(0, 46)
        r = sc.between(6, 14)
        sc.ellipse(x, y, r, r * 0.8, sc.vary((62, 60, 56), 0.2))
    sc.rect(0, 54, WIDTH, HEIGHT, (60, 56, 44))
    sc.grain(0, 54, WIDTH, HEIGHT, 0.2, 6.0)
    sc.shade(0, 0, WIDTH, 30, 0.5, "up")
    # A throne of boulders and the troll king on it.
    for dx, dy, r in ((-22, 48, 12), (22, 48, 12), (0, 40, 16), (-14, 30, 9), (14, 30, 9)):
        sc.ellipse(160 + dx, dy, r, r * 0.9, (96, 92, 80))
    green = (120, 160, 90)
    sc.ellipse(160, 40, 13, 14, green)
    sc.ellipse(160, 22, 8, 7, green)
    sc.ellipse(156, 21, 1.4, 1.2, (250, 220, 60))
    sc.ellipse(164, 21, 1.4, 1.2, (250, 220, 60))
    sc.poly([(152, 15), (155, 10), (158, 15), (162, 15), (165, 10), (168, 15)], (220, 180, 60))
    sc.line([(147, 34), (136, 52)], green, 4)
    sc.line([(173, 34), (186, 52)], green, 4)
    sc.line([(186, 20), (190, 60)], (110, 84, 56), 2.4)
    sc.ellipse(190, 18, 5, 4, (120, 116, 104))
    # Bones and torches.
    for x in (60, 90, 240, 270):
        sc.line([(x - 5, 64), (x + 5, 62)], (214, 206, 180), 1.2)
        k.skull(sc, x + 9, 62, 2.2)
    k.torch(sc, 110, 26)
    k.torch(sc, 210, 26)
    for x in (30, 290):
        k.figure(sc, x, 66, 34, (90, 116, 74), head=(110, 140, 84))


def goblins(sc):
    k.planks(sc, 0, 0, WIDTH, 52, (90, 70, 44), 13)
    for x in range(0, WIDTH, 39):
        sc.line([(x, 0), (x + 20, 52)], (60, 44, 28), 2.0)
    k.floor(sc, (70, 56, 40), kind="earth")
    # Tattered banners and crossed spears.
    for x in (60, 250):
        k.banner(sc, x, 2, 16, 30, (120, 110, 40), (60, 20, 20))
    for x in (110, 210):
        sc.line([(x - 10, 6), (x + 10, 40)], (120, 90, 60), 1.2)
        sc.line([(x + 10, 6), (x - 10, 40)], (120, 90, 60), 1.2)
        sc.poly([(x - 12, 3), (x - 8, 4), (x - 10, 8)], (180, 180, 190))
        sc.poly([(x + 12, 3), (x + 8, 4), (x + 10, 8)], (180, 180, 190))
    # A junk throne of crates and the small king with his crown.
    sc.rect(144, 34, 176, 58, (110, 80, 50))
    sc.rect(140, 18, 180, 36, (96, 70, 44))
    sc.line([(144, 34), (176, 58)], (70, 50, 30), 1.0)
    green = (110, 150, 70)
    sc.ellipse(160, 40, 8, 9, (90, 60, 90))
    sc.ellipse(160, 28, 6, 5.5, green)
    sc.poly([(152, 27), (146, 22), (154, 25)], green)
    sc.poly([(168, 27), (174, 22), (166, 25)], green)
    sc.ellipse(157, 27, 1.2, 1, (255, 60, 40))
    sc.ellipse(163, 27, 1.2, 1, (255, 60, 40))
    sc.poly([(155, 23), (156, 18), (158, 22), (160, 17), (162, 22), (164, 18), (165, 23)], (230, 190, 60))
    k.torch(sc, 126, 24)
    k.torch(sc, 194, 24)
    for x in (40, 80, 230, 280):
        sc.ellipse(x, 56, 4, 5, (80, 60, 70))
        sc.ellipse(x, 48, 3.5, 3.2, green)
        sc.line([(x + 5, 40), (x + 5, 64)], (110, 84, 56), 0.8)
    k.barrel(sc, 8, 48, 12, 16, (90, 64, 36))


def chapel(sc):
    k.stones(sc, 0, 0, WIDTH, 52, (150, 144, 136), (100, 96, 90), 24, 8)
    k.floor(sc, (120, 110, 100), kind="flags")
    for x in (30, 100, 206, 276):
        k.stained_glass(sc, x, 4, 14, 34)
    # Altar with candles under a round window.
    sc.ring(160, 16, 12, 12, (80, 76, 72), 2)
    sc.ellipse(160, 16, 10, 10, (60, 90, 180))
    sc.line([(150, 16), (170, 16)], (230, 190, 60), 1)
    sc.line([(160, 6), (160, 26)], (230, 190, 60), 1)
    sc.rect(136, 38, 184, 52, (220, 214, 200))
    sc.rect(132, 36, 188, 38.5, (200, 170, 90))
    for x in (142, 152, 166, 176):
        k.candle(sc, x, 31)
    # Pews.
    for i, y in enumerate((54, 60, 66)):
        for x0, x1 in ((20 - i * 6, 130), (190, 300 + i * 6)):
            sc.rect(x0, y, x1, y + 3, (100, 64, 38))
            sc.rect(x0, y - 4, x1, y - 3, (84, 54, 32))


def fountain(sc):
    """A fountain court in the Dungeon: an arcade of dark stone round the
    basin, lit by torches on its pillars."""
    wall, mortar = (86, 88, 90), (38, 40, 42)
    k.stones(sc, 0, 0, WIDTH, 52, wall, mortar, 22, 8)
    # The arcade: dark arched bays between pillars, the vault above.
    for x0, x1 in ((34, 94), (226, 286)):
        cx, half = (x0 + x1) / 2, (x1 - x0) / 2
        sc.rect(x0, 18, x1, 52, (16, 16, 18))
        sc.ellipse(cx, 18, half, 12, (16, 16, 18))
        sc.arc(cx, 18, half + 1, 13, 180, 360, darker(wall, 0.7), 1.5)
    for x in (20, 108, 212, 300):
        k.column(sc, x, 4, 52, 10, (104, 104, 104))
    sc.rect(0, 0, WIDTH, 5, darker(wall, 0.55))
    sc.shade(0, 0, WIDTH, 52, 0.45, "up")
    k.floor(sc, (66, 66, 64), kind="flags")
    # Damp stone at the foot of the wall.
    for x in (40, 130, 190, 280):
        sc.glow(x, 52, 14, (60, 90, 60), 0.35)
    k.torch(sc, 108, 22)
    k.torch(sc, 212, 22)
    # The fountain: basin, pillar, a carved figure, its jets.
    sc.ellipse(160, 60, 52, 8, (104, 102, 98))
    sc.ellipse(160, 58, 48, 6, (50, 96, 126))
    sc.rect(155, 30, 165, 58, (140, 138, 132))
    sc.ellipse(160, 34, 16, 4, (130, 128, 122))
    sc.ellipse(160, 33, 14, 3, (60, 110, 146))
    sc.ellipse(160, 22, 3, 3.5, (150, 148, 140))
    sc.poly([(156, 30), (164, 30), (162, 24), (158, 24)], (150, 148, 140))
    for side in (-1, 1):
        sc.arc(160 + side * 10, 36, 10, 14, 180 if side < 0 else 270, 270 if side < 0 else 360,
               (180, 214, 230), 1.0)
        sc.arc(160 + side * 26, 46, 16, 12, 180 if side < 0 else 270, 270 if side < 0 else 360,
               (180, 214, 230), 1.0)
    if sc.fine:
        sc.glow(160, 52, 44, (140, 200, 230), 0.25)


def oracle(sc):
    sc.rect(0, 0, WIDTH, HEIGHT, (24, 14, 40))
    k.stones(sc, 0, 0, WIDTH, 52, (56, 40, 80), (26, 16, 40), 22, 8)
    k.floor(sc, (40, 28, 56), kind="flags")
    sc.shade(0, 0, WIDTH, 52, 0.5, "up")
    # Veils either side.
    for x0, x1 in ((0, 60), (260, 320)):
        for i in range(6):
            fx = x0 + (x1 - x0) * i / 6
            sc.poly([(fx, 0), (fx + 10, 0), (fx + 8 + (i % 2) * 3, 60), (fx - 1, 60)],
                    (90 + i * 6, 30, 110) if i % 2 else (70, 24, 90))
    # The seeing pool on its pedestal, with light rising.
    sc.rect(140, 44, 180, 60, (70, 60, 90))
    sc.ellipse(160, 44, 24, 4, (90, 80, 110))
    sc.ellipse(160, 44, 20, 3, (120, 220, 240))
    sc.glow(160, 36, 48, (140, 220, 255), 0.45)
    sc.light(160, 40, 90, 0.45)
    for i in range(5):
        x = 148 + i * 6
        sc.line([(x, 42), (x + 2, 8)], (160, 230, 255), 0.5)
    # Signs of the stars on the wall.
    for i, x in enumerate((90, 120, 200, 230)):
        sc.ring(x, 18, 6, 6, (200, 170, 250), 0.8)
        sc.line([(x - 4, 18), (x + 4, 18)], (200, 170, 250), 0.6)
        if i % 2:
            sc.line([(x, 14), (x, 22)], (200, 170, 250), 0.6)
    k.figure(sc, 160, 44, 20, (110, 60, 150), hood=True)
    for x in (100, 220):
        k.candle(sc, x, 50)


def lift(sc):
    sc.rect(0, 0, WIDTH, HEIGHT, (30, 28, 30))
    k.stones(sc, 0, 0, 100, 72, (90, 86, 84), (46, 44, 42), 20, 8)
    k.stones(sc, 220, 0, WIDTH, 72, (90, 86, 84), (46, 44, 42), 20, 8)
    # The shaft, the cage and its chains.
    sc.rect(100, 0, 220, 72, (12, 12, 14))
    for x in (118, 202):
        for y in range(0, 40, 4):
            sc.ring(x, y + 2, 1.5, 2.2, (150, 140, 120), 0.6)
    sc.rect(112, 24, 208, 66, (40, 34, 28))
    for x in range(114, 208, 8):
        sc.line([(x, 24), (x, 66)], (150, 120, 70), 1.0)
    sc.rect(110, 22, 210, 25, (110, 80, 50))
    sc.rect(110, 64, 210, 68, (110, 80, 50))
    # Winch wheels on the left, a lever on the right.
    for cx, cy, r in ((40, 22, 16), (72, 40, 10)):
        sc.ring(cx, cy, r, r, (140, 110, 60), 2)
        for a in range(0, 180, 30):
            rr = math.radians(a)
            sc.line([(cx - math.cos(rr) * r, cy - math.sin(rr) * r), (cx + math.cos(rr) * r,
                     cy + math.sin(rr) * r)], (120, 96, 56), 1.0)
        for a in range(0, 360, 30):
            rr = math.radians(a)
            sc.ellipse(cx + math.cos(rr) * (r + 1.5), cy + math.sin(rr) * (r + 1.5), 1.2, 1.2, (140, 110, 60))
    sc.line([(260, 60), (270, 36)], (100, 80, 50), 2)
    sc.ellipse(270, 35, 3, 3, (160, 40, 30))
    k.lantern(sc, 160, 8)


def ferry(sc):
    sc.gradient(0, 0, WIDTH, 26, (40, 44, 70), (120, 120, 140))
    # The far bank and its trees in the mist.
    sc.rect(0, 22, WIDTH, 30, (60, 70, 60))
    for _ in range(30):
        x = sc.between(0, WIDTH)
        sc.ellipse(x, 22, sc.between(6, 12), sc.between(4, 8), (50, 62, 52))
    sc.gradient(0, 28, WIDTH, HEIGHT, (60, 90, 110), (20, 40, 60))
    for i in range(40):
        x = sc.between(0, WIDTH)
        y = sc.between(30, 70)
        sc.line([(x, y), (x + sc.between(6, 16), y)], (110, 140, 160), 0.5)
    # The dock in front and the ferry with its ferryman.
    k.planks(sc, 0, 56, 90, 64, (110, 80, 50), 8)
    for x in (6, 40, 80):
        sc.rect(x, 56, x + 4, 72, (80, 56, 34))
    sc.poly([(120, 50), (260, 50), (248, 60), (132, 60)], (100, 66, 40))
    sc.rect(120, 48, 260, 51, (130, 90, 54))
    k.figure(sc, 226, 48, 28, (40, 36, 44), hood=True)
    sc.line([(238, 12), (250, 70)], (110, 80, 50), 1.2)
    k.lantern(sc, 130, 36)
    sc.shade(0, 26, WIDTH, 40, 0.2, "down")
    if sc.fine:
        sc.glow(200, 30, 120, (200, 210, 220), 0.2)


def undead(sc):
    k.stones(sc, 0, 0, WIDTH, 52, (80, 80, 76), (36, 36, 34), 20, 8)
    k.floor(sc, (60, 60, 56), kind="flags")
    sc.shade(0, 0, WIDTH, 52, 0.4, "up")
    # Burial niches with skulls along the wall.
    for x in range(14, WIDTH, 40):
        sc.rect(x, 10, x + 22, 28, (16, 16, 16))
        sc.ellipse(x + 11, 10, 11, 5, (16, 16, 16))
        k.skull(sc, x + 7, 24, 2.4)
        k.skull(sc, x + 15, 24, 2.4)
    # Coffins and a stone tomb.
    sc.poly([(30, 50), (44, 42), (100, 42), (108, 50), (100, 58), (44, 58)], (80, 56, 40))
    sc.line([(60, 46), (60, 54)], (150, 140, 120), 1)
    sc.line([(56, 50), (64, 50)], (150, 140, 120), 1)
    sc.rect(200, 40, 290, 60, (110, 106, 100))
    sc.rect(196, 38, 294, 42, (130, 126, 118))
    sc.ellipse(245, 38, 30, 3, (140, 136, 128))
    k.candle(sc, 150, 48)
    k.candle(sc, 170, 50)
    # Green mist over the floor.
    for x in (40, 120, 200, 280):
        sc.glow(x, 66, 46, (120, 200, 120), 0.3)
    k.figure(sc, 160, 58, 24, (150, 170, 150), head=(190, 200, 180), hood=True)


def arena(sc):
    sc.gradient(0, 0, WIDTH, 20, (80, 130, 210), (170, 200, 236))
    k.stones(sc, 0, 10, WIDTH, 56, (176, 160, 134), (120, 108, 90), 26, 8)
    # Crowd peeking over the wall.
    for x in range(0, WIDTH, 3):
        c = [(180, 40, 40), (40, 70, 160), (220, 190, 80), (200, 200, 190)][int(sc.rng.integers(0, 4))]
        sc.ellipse(x, 8 + sc.between(-1, 1), 1.4, 1.6, c)
    sc.rect(0, 9, WIDTH, 12, (140, 126, 104))
    # The great gate with its portcullis.
    sc.rect(120, 18, 200, 56, (20, 18, 18))
    sc.ellipse(160, 18, 40, 12, (20, 18, 18))
    for x in range(124, 200, 8):
        sc.line([(x, 10), (x, 56)], (70, 66, 64), 1.4)
    for y in range(16, 56, 8):
        sc.line([(120, y), (200, y)], (70, 66, 64), 1.2)
    sc.arc(160, 18, 42, 14, 180, 360, (206, 190, 160), 3)
    for x in (90, 230):
        k.banner(sc, x - 7, 16, 14, 30, (170, 30, 30), (240, 200, 70))
    k.torch(sc, 110, 30)
    k.torch(sc, 210, 30)
    sc.rect(0, 56, WIDTH, HEIGHT, (206, 176, 120))
    sc.grain(0, 56, WIDTH, HEIGHT, 0.12, 4.0)
