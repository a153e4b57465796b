"""Constants and tables read from the game's C++ source, for the data tests
that hold a generator's copy of a layout to the game's. A name that is no
longer found fails the test that asked for it, saying which."""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]


def _code(path):
    """The file's text without its comments."""
    text = (ROOT / path).read_text(encoding="utf-8")
    return re.sub(r"//[^\n]*|/\*.*?\*/", "", text, flags=re.S)


def _body(path, name):
    """What stands between the braces of the table `name`."""
    code = _code(path)
    found = re.search(r"\b%s\s*\[[^\]]*\]\s*=\s*\{" % re.escape(name), code)
    if not found:
        raise AssertionError("%s: no table %s" % (path, name))
    return code[found.end() : code.index("};", found.end())]


def constant(path, name):
    """The whole number a `constexpr ... name = N;` line gives."""
    found = re.search(r"\bconstexpr\b[^;=]*\b%s\s*=\s*(-?\d+)\s*;" % re.escape(name), _code(path))
    if not found:
        raise AssertionError("%s: no constant %s" % (path, name))
    return int(found.group(1))


def numbers(path, name):
    """The whole numbers of a flat table, in order."""
    return [int(v) for v in re.findall(r"-?\d+", _body(path, name))]


def rows(path, name):
    """The rows of a table of braced rows, as tuples."""
    body = _body(path, name)
    return [tuple(int(v) for v in row.split(",")) for row in re.findall(r"\{([-\d,\s]+)\}", body)]


def named_rows(path, name):
    """The rows of a table whose rows name their values (`{.key = value,
    ...}`), in order, as dicts of each value's text: a string's characters,
    or the code as it stands (`LocationPicture::tavern`)."""
    rows = []
    for row in re.findall(r"\{([^{}]*)\}", _body(path, name)):
        fields = re.findall(r'\.(\w+)\s*=\s*("(?:[^"\\]|\\.)*"|[^,]+)', row)
        if not fields:
            raise AssertionError("%s: a row of %s names no value: {%s}" % (path, name, row.strip()))
        rows.append({key: value[1:-1] if value.startswith('"') else value.strip() for key, value in fields})
    return rows
