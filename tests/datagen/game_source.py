"""Constants and tables read from the game's C++ source, for the data tests
that hold a generator's copy of a layout to the game's. A name that is no
longer found fails the test that asked for it, saying which."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "datagen"))

import cpp_source  # noqa: E402


def _code(path):
    """The file's text without its comments."""
    return cpp_source.without_comments((ROOT / path).read_text(encoding="utf-8"))


def _body(path, name):
    """What stands between the braces of the table `name`."""
    code = _code(path)
    found = re.search(r"\b%s\s*\[[^\]]*\]\s*=\s*\{" % re.escape(name), code)
    if not found:
        raise AssertionError("%s: no table %s" % (path, name))
    return code[found.end() : code.index("};", found.end())]


def constant(path, name):
    """The whole number a `constexpr ... name = N;` line gives."""
    found = cpp_source.constants(_code(path))
    if name not in found:
        raise AssertionError("%s: no constant %s" % (path, name))
    return found[name]


def numbers(path, name):
    """The whole numbers of a flat table, in order."""
    return [int(v) for v in re.findall(r"-?\d+", _body(path, name))]


def rows(path, name):
    """The rows of a table of braced rows of whole numbers, each value named
    or not, as tuples in the row's order."""
    table = []
    for row in cpp_source.braced(_body(path, name)):
        named = cpp_source.fields(row)
        values = [value for _, value in named] if named else cpp_source.split_top(row)
        try:
            table.append(tuple(int(value) for value in values))
        except ValueError:
            raise AssertionError("%s: %s has a row that is not whole numbers: {%s}" % (path, name, row))
    return table


def named_rows(path, name):
    """The rows of a table whose rows name their values (`{.key = value,
    ...}`), in order, as dicts of each value's text: a string's characters,
    or the code as it stands (`LocationPicture::tavern`)."""
    table = []
    for row in cpp_source.braced(_body(path, name)):
        named = cpp_source.fields(row)
        if not named:
            raise AssertionError("%s: a row of %s names no value: {%s}" % (path, name, row.strip()))
        table.append({key: value[1:-1] if value.startswith('"') else value for key, value in named})
    return table
