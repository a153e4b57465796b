"""Writes the weapon file, data/map/weapons.txt, from weapons/weapons.txt.

Each weapon becomes a record of 28 lines: a header, 26 "label= value"
lines and a separator. The game reads the values by position, so the
labels are only for a reader of the file.
"""
import pathlib

import common

HERE = pathlib.Path(__file__).resolve().parent
SOURCE = HERE / "weapons" / "weapons.txt"

WEAPON_COUNT = 111
DAMAGE_TYPES = ["blunt", "edge", "point", "fire", "cold", "shock", "acid", "poison", "holy",
                "dark", "magic"]
# The verbs a wielded weapon's blow is told with, by the low bits of its verb value.
VERBS = ["slashes", "stabs", "wallops", "impales", "lashes", "blasts", "punches", "hits"]
WIELDED = 3
# Rows the game names by number, and the wares the store and smiths sell.
FIXED_NAMES = {
    0: "Bare Hands", 71: "a Lit Torch", 81: "a Katana", 82: "a Marble Sword",
    56: "a Tower Shield", 57: "a War Net", 58: "a Spiked Shield", 59: "a Shield",
    60: "a Small Shield", 61: "a Stiletto", 62: "a Dagger", 63: "a Whip", 64: "a Shortsword",
    65: "a Flail", 66: "a Battle Axe", 67: "a Sword", 68: "a Battle Hammer", 69: "a Longsword",
}


def parse_dice(term, where):
    try:
        kind, dice = term.split()
        count, sides = (int(part) for part in dice.split("d"))
    except ValueError:
        raise common.DataError("%s: bad damage term %r" % (where, term))
    if kind not in DAMAGE_TYPES:
        raise common.DataError("%s: unknown damage type %r" % (where, kind))
    # A count with no sides could not be rolled.
    if not (1 <= count <= 15 and 1 <= sides <= 15):
        raise common.DataError("%s: dice %r out of range" % (where, dice))
    return DAMAGE_TYPES.index(kind), count * 16 + sides


def read_source(path):
    weapons = []
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        where = "%s:%d" % (path.name, number)
        fields = [field.strip() for field in line.split("|")]
        if len(fields) != 5:
            raise common.DataError("%s: expected 5 fields" % where)
        row, name, verb, weapon_class, damage = fields
        if int(row) != len(weapons):
            raise common.DataError("%s: row %s out of order" % (where, row))
        if not name or not name.isprintable() or not name.isascii():
            raise common.DataError("%s: bad name %r" % (where, name))
        if verb not in VERBS:
            raise common.DataError("%s: unknown verb %r" % (where, verb))
        dice = [0] * len(DAMAGE_TYPES)
        for term in damage.split(","):
            index, byte = parse_dice(term.strip(), where)
            if dice[index]:
                raise common.DataError("%s: damage type given twice" % where)
            dice[index] = byte
        weapons.append({"name": name, "verb": VERBS.index(verb), "class": int(weapon_class),
                        "dice": dice})
    if len(weapons) != WEAPON_COUNT:
        raise common.DataError("%s: %d weapons, want %d" % (path.name, len(weapons),
                                                          WEAPON_COUNT))
    for row, name in FIXED_NAMES.items():
        if weapons[row]["name"] != name:
            raise common.DataError("row %d must be %r, is %r" % (row, name,
                                                                 weapons[row]["name"]))
    return weapons


def record_lines(row, weapon):
    values = [
        ("Prefix", ""), ("Name", weapon["name"]), ("Suffix", ""), ("Note", ""),
        ("Category", WIELDED), ("Extra", 0), ("Verb", weapon["verb"]), ("ValueA", 0),
        ("ValueB", 0), ("Class", weapon["class"]),
    ]
    values += [(kind.capitalize(), "%X" % byte) for kind, byte in zip(DAMAGE_TYPES,
                                                                      weapon["dice"])]
    values += [("ValueC", 0), ("ValueE", 0), ("ValueF", 0), ("ValueG", 0), ("ValueH", 0)]
    lines = ["[Weapon %d]" % row]
    lines += ["%s= %s" % (label, value) for label, value in values]
    lines.append("-----")
    return lines


def render(weapons):
    lines = []
    for row, weapon in enumerate(weapons):
        lines += record_lines(row, weapon)
    return ("\n".join(lines) + "\n").encode("ascii")


def generate(out_dir):
    common.write_bytes(pathlib.Path(out_dir) / "map" / "weapons.txt",
                       render(read_source(SOURCE)))
