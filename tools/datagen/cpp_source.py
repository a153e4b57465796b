"""Reading the game's C++ tables and constants from Python, in one place:
the map generator reads the table of places with it, and the data tests
(tests/datagen/game_source.py) the layouts that both languages write."""
import re

_CONSTANT = re.compile(r"\bconstexpr\b[^;={}]*?\b(\w+)\s*=\s*(-?\d+)\s*;")
_DESIGNATOR = re.compile(r"\.(\w+)\s*=\s*(.*)", re.S)


def without_comments(text):
    """The text with its comments taken out."""
    return re.sub(r"//[^\n]*|/\*.*?\*/", "", text, flags=re.S)


def constants(text):
    """Every `constexpr ... NAME = N;` of the text: NAME -> the number."""
    return {found.group(1): int(found.group(2)) for found in _CONSTANT.finditer(without_comments(text))}


def split_top(text):
    """The text's parts between the commas that stand outside brackets,
    braces and strings, each stripped."""
    parts, depth, current, quoted = [], 0, "", False
    for at, char in enumerate(text):
        if char == '"' and (at == 0 or text[at - 1] != "\\"):
            quoted = not quoted
        if not quoted:
            if char in "({[":
                depth += 1
            elif char in ")}]":
                depth -= 1
            elif char == "," and depth == 0:
                parts.append(current.strip())
                current = ""
                continue
        current += char
    if current.strip():
        parts.append(current.strip())
    return parts


def braced(text):
    """The top-level `{...}` groups of the text, without their braces."""
    groups, depth, start, quoted = [], 0, None, False
    for at, char in enumerate(text):
        if char == '"' and (at == 0 or text[at - 1] != "\\"):
            quoted = not quoted
        if quoted:
            continue
        if char == "{":
            if depth == 0:
                start = at + 1
            depth += 1
        elif char == "}":
            depth -= 1
            if depth == 0:
                groups.append(text[start:at])
    return groups


def fields(row):
    """The values a row names, `.a = 1, .b = x`, as (name, text) pairs in the
    row's order; None where any value of it is written without its name."""
    pairs = []
    for part in split_top(row):
        found = _DESIGNATOR.fullmatch(part)
        if not found:
            return None
        pairs.append((found.group(1), found.group(2).strip()))
    return pairs


def named_rows(text, name):
    """The rows of the table `name` (`name[...] = {...};`) whose rows name
    their values, as dicts of each value's text, in order; None where the
    text has no such table or a row names no value."""
    code = without_comments(text)
    found = re.search(r"\b%s\s*\[[^\]]*\]\s*=\s*(?=\{)" % re.escape(name), code)
    if not found:
        return None
    body = braced(code[found.end():])
    if not body:
        return None
    rows = []
    for row in braced(body[0]):
        named = fields(row)
        if not named:
            return None
        rows.append(dict(named))
    return rows
