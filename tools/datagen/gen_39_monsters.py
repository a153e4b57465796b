"""Writes data/map/monsters.bin from monsters/monsters.txt.

The file is a 45056-byte image with no index: each of the 84 kinds has a
block at a fixed position the game knows (the same table as
src/encounters/monster_tables.cpp, held equal to it, with kind 1's places
below, by tests/datagen/test_shared_layouts.py). A block is laid out as

  0      name count (2: a plural follows the name)
  1      offset of the name from the block start
  5 7 9  offsets of the first, second and third weapon block
  12     alignment
  29     animation range (0 to 43)
  35     hit points
  36-42  stamina, charisma, strength, intelligence, wisdom, skill, speed
  43-54  loot limits of goods 1 to 12
  55-65  eleven armour dice bytes
  66     slain text, ended by byte 0xAE (0xA5 stands for a line break)

then the name and plural, each ended by a zero, then the weapon blocks:
category, offset of the end of the 19-byte stats block, 0, 0, 0, 0, the
weapon's name ended by a zero, and the stats block (two spare bytes, eleven
damage dice, four spare bytes, the verb bits, one spare byte).

Kind 1 keeps its name at 682, its plural at 719 and its first weapon at 815
whatever its block says, so its block is laid out around those places.
Every limit the game relies on is checked here; a source that breaks one
stops the build with the kind named.
"""
import pathlib

import common

IMAGE_SIZE = 45056
KIND_COUNT = 84
WEAPON_ROWS = 250
SLAIN_END = 0xAE
SLAIN_BREAK = 0xA5

OFFSETS = [
    0, 582, 1891, 2165, 2594, 2904, 3063, 3310, 4327, 4479,
    4687, 4964, 5787, 6223, 6689, 7020, 7205, 7453, 7649, 7841,
    8024, 8407, 8646, 8972, 9157, 9313, 9510, 9828, 10056, 10206,
    10392, 10625, 10882, 11091, 11284, 11474, 11662, 11922, 12093, 12258,
    12525, 12805, 13000, 13214, 13433, 13623, 13821, 14209, 14387, 14525,
    14792, 14984, 15189, 15321, 15456, 15596, 15822, 15991, 16109, 16300,
    16488, 16748, 16935, 17101, 17232, 17443, 17969, 18184, 18403, 18632,
    18762,
] + [19000 + 320 * i for i in range(13)]

ROBBER = 1
ROBBER_NAME, ROBBER_PLURAL, ROBBER_WEAPON = 682, 719, 815

SOURCE = pathlib.Path(__file__).resolve().parent / "monsters" / "monsters.txt"


def fail(kind, message):
    raise common.DataError("monsters.txt, kind %s: %s" % (kind, message))


def numbers(kind, text, count, low=0, high=255, base=10):
    values = [int(v, base) for v in text.split()]
    if len(values) != count:
        fail(kind, "expected %d numbers in %r" % (count, text))
    for v in values:
        if not low <= v <= high:
            fail(kind, "%d is outside %d to %d" % (v, low, high))
    return values


def check_dice(kind, values, armour):
    for v in values:
        if armour and v in (0xFF, 0xF0):
            continue  # the two immune marks
        if v > 15 and v & 0x0F == 0:
            fail(kind, "dice byte %02x has a count and zero sides" % v)


def text_bytes(kind, text):
    data = text.encode("latin-1")
    if 0 in data or SLAIN_END in data or SLAIN_BREAK in data or 13 in data:
        fail(kind, "text %r holds a byte the file reserves" % text)
    return data


def parse(source_text):
    kinds = {}
    current = None
    for number, line in enumerate(source_text.splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("kind "):
            current = int(line[5:])
            if current in kinds or not 0 <= current < KIND_COUNT:
                raise common.DataError("monsters.txt line %d: bad kind %d" % (number, current))
            kinds[current] = {"weapons": []}
            continue
        if current is None or ":" not in line:
            raise common.DataError("monsters.txt line %d: %r" % (number, line))
        key, value = (part.strip() for part in line.split(":", 1))
        entry = kinds[current]
        if key == "name":
            names = [part.strip() for part in value.split("/")]
            entry["name"], entry["plural"] = names[0], names[1] if len(names) > 1 else None
        elif key == "alignment":
            entry["alignment"] = numbers(current, value, 1)[0]
        elif key == "animation":
            entry["animation"] = numbers(current, value, 1, 0, 43)[0]
        elif key == "hit points":
            entry["hit points"] = numbers(current, value, 1)[0]
        elif key == "stats":
            entry["stats"] = numbers(current, value, 7)
        elif key == "loot":
            entry["loot"] = numbers(current, value, 12)
        elif key == "armour":
            entry["armour"] = numbers(current, value, 11, base=16)
            check_dice(current, entry["armour"], True)
        elif key == "slain":
            entry["slain"] = value
        elif key == "weapon":
            head, dice = (part.strip() for part in value.split("=", 1))
            category, verb, name = head.split(None, 2)
            dice = numbers(current, dice, 11, base=16)
            check_dice(current, dice, False)
            entry["weapons"].append((int(category), int(verb), name, dice))
        else:
            raise common.DataError("monsters.txt line %d: unknown field %r" % (number, key))
    missing = [k for k in range(KIND_COUNT) if k not in kinds]
    if missing:
        raise common.DataError("monsters.txt: kinds %s are missing" % missing)
    for kind, entry in kinds.items():
        for field in ("name", "alignment", "animation", "hit points", "stats", "loot",
                      "armour", "slain"):
            if field not in entry:
                fail(kind, "no %s" % field)
        if not entry["name"]:
            fail(kind, "empty name")
        if not 1 <= len(entry["weapons"]) <= 3:
            fail(kind, "needs one to three weapons")
    return kinds


def weapon_block(kind, weapon):
    category, verb, name, dice = weapon
    if category not in (3, 255) or not 0 <= verb <= 255:
        fail(kind, "weapon %r: bad category or verb bits" % name)
    name_bytes = text_bytes(kind, name) + b"\0"
    end = 6 + len(name_bytes) + 19
    if end > 255:
        fail(kind, "weapon %r: name too long" % name)
    stats = bytes([0, 0] + dice + [0, 0, 0, 0, verb, 0])
    return bytes([category, end, 0, 0, 0, 0]) + name_bytes + stats


def place(image, at, data, kind, limit):
    if at + len(data) > limit:
        fail(kind, "block runs past position %d (the next block)" % limit)
    image[at:at + len(data)] = data
    return at + len(data)


def build(kinds):
    image = bytearray(IMAGE_SIZE)
    rows = 0
    for kind in range(KIND_COUNT):
        entry = kinds[kind]
        b = OFFSETS[kind]
        limit = OFFSETS[kind + 1] if kind + 1 < KIND_COUNT else IMAGE_SIZE
        header = bytearray(66)
        header[0] = 2 if entry["plural"] else 1
        header[12] = entry["alignment"]
        header[29] = entry["animation"]
        header[35] = entry["hit points"]
        header[36:43] = bytes(entry["stats"])
        header[43:55] = bytes(entry["loot"])
        header[55:66] = bytes(entry["armour"])
        slain = text_bytes(kind, entry["slain"].replace("@", "\1")).replace(b"\1", bytes([SLAIN_BREAK]))
        at = place(image, b + 66, slain + bytes([SLAIN_END]), kind, limit)
        if kind == ROBBER:
            if at > ROBBER_NAME:
                fail(kind, "slain text reaches the fixed name position")
            at = ROBBER_NAME
        if at - b > 255:
            fail(kind, "name lies more than 255 bytes after the block start")
        header[1] = at - b
        at = place(image, at, text_bytes(kind, entry["name"]) + b"\0", kind, limit)
        if entry["plural"]:
            if kind == ROBBER:
                if at > ROBBER_PLURAL:
                    fail(kind, "name reaches the fixed plural position")
                at = ROBBER_PLURAL
            at = place(image, at, text_bytes(kind, entry["plural"]) + b"\0", kind, limit)
        if kind == ROBBER:
            if at > ROBBER_WEAPON:
                fail(kind, "plural reaches the fixed weapon position")
            at = ROBBER_WEAPON
        starts = []
        for weapon in entry["weapons"]:
            if at - b > 255:
                fail(kind, "weapon %r lies more than 255 bytes after the block start" % weapon[2])
            starts.append(at - b)
            at = place(image, at, weapon_block(kind, weapon), kind, limit)
        rows += len(starts)
        starts += [starts[0]] * (3 - len(starts))
        header[5], header[7], header[9] = starts
        image[b:b + 66] = header
    if rows > WEAPON_ROWS:
        raise common.DataError("monsters.txt: %d weapon rows, at most %d" % (rows, WEAPON_ROWS))
    return bytes(image)


def generate(out_dir):
    kinds = parse(SOURCE.read_text(encoding="utf-8"))
    common.write_bytes(common.ensure_dir(pathlib.Path(out_dir) / "map") / "monsters.bin", build(kinds))


if __name__ == "__main__":
    import sys
    generate(sys.argv[1])
