#!/usr/bin/python3
"""Builds the game's data tree from the sources beside this file.

Every module named gen_*.py here provides generate(out_dir); they run in name
order, each only when it has never run, when something it reads changed
since it last ran, or when something it wrote is gone. A generator reads its
own file, the modules of this folder it imports (directly or through
another, found from their import lines), and the files and folders that
READS gives for it or for any of those modules.

OUT_DIR/.stamps/ keeps, for each generator that ran to the end, the hash of
every file it reads and the list of what it wrote. Its stamp is removed
before it runs, so one that fails or is stopped runs again next time.
Output is deterministic, and existing save games are never touched.
"""
import ast
import functools
import hashlib
import importlib
import os
import pathlib
import shutil
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[1]

# What a module reads besides the modules it imports, from the checkout's
# root (a folder: every file below it); a module that imports it reads the
# same. While a generator runs, every file of the checkout it opens (in
# Python: not what a program it starts opens) is held to this table: reading
# one it does not list stops the run, as a change to that file would not
# run the generator again. No generator reads what another writes (that,
# too, stops the run), so the name order is the only order there is.
READS = {
    "gen_10_fonts.py": ["tools/datagen/fonts"],
    "gen_20_maps.py": ["tools/datagen/maps", "src/game/place_tables.cpp", "src/game/place_tables.h",
                       "src/trade/bank_tables.cpp", "src/trade/clothing_shop_tables.cpp",
                       "src/trade/smith_tables.cpp", "src/lodging/tavern_tables.cpp",
                       "src/guilds/healer_rules.h", "src/guilds/guild_rules.cpp"],
    "gen_36_maptiles.py": ["tools/datagen/pictures/maptiles.txt"],
    "gen_38_weapons.py": ["tools/datagen/weapons"],
    "gen_39_monsters.py": ["tools/datagen/monsters"],
    "gen_41_songs.py": ["tools/datagen/songs"],
    "gen_42_lyrics.py": ["tools/datagen/lyrics", "tools/datagen/songs"],
}

STAMPS = ".stamps"
# The one stamp of the whole tree that make-data kept before each generator
# had its own. Where it is found, an older make-data generated the tree last
# (another branch of the checkout, say), and no stamp here still holds.
OLD_STAMP = ".generated"


class Fault(Exception):
    """Ends the run with one error line."""


def relative(path, base=ROOT):
    return pathlib.Path(path).relative_to(base).as_posix()


def module_file(name):
    """The file of the module or package of this folder called name, or None."""
    path = HERE.joinpath(*name.split("."))
    for candidate in (path.parent / (path.name + ".py"), path / "__init__.py"):
        if candidate.is_file():
            return candidate
    return None


def statements(node):
    """Every statement below node (imports are statements, so this is where
    they can be)."""
    for child in ast.iter_child_nodes(node):
        if isinstance(child, (ast.stmt, ast.excepthandler, ast.match_case)):
            yield child
            yield from statements(child)


def imported_names(path):
    """The dotted names the module at path imports, submodules included."""
    package = list(path.relative_to(HERE).with_suffix("").parts)[:-1]
    names = []
    for node in statements(ast.parse(path.read_bytes(), str(path))):
        if isinstance(node, ast.Import):
            names += [alias.name for alias in node.names]
        elif isinstance(node, ast.ImportFrom):
            base = package[:len(package) - node.level + 1] if node.level else []
            base = ".".join(base + ([node.module] if node.module else []))
            names.append(base)
            names += [base + "." + alias.name if base else alias.name for alias in node.names]
    return sorted(set(filter(None, names)))


@functools.lru_cache(maxsize=None)
def imports_of(path):
    """The files of this folder's modules that the module at path imports."""
    found = set()
    for name in imported_names(path):
        # Importing a.b.c runs a and a.b first.
        pieces = name.split(".")
        for end in range(1, len(pieces) + 1):
            found.add(module_file(".".join(pieces[:end])))
    found.discard(None)
    found.discard(path)
    return frozenset(found)


def modules_of(generator):
    """The generator's file and every module of this folder it imports."""
    seen = set()
    waiting = [generator]
    while waiting:
        path = waiting.pop()
        if path not in seen:
            seen.add(path)
            waiting += imports_of(path)
    return seen


def declared_reads(generator):
    """The files and folders READS gives for the generator and its modules."""
    reads = set()
    for module in modules_of(generator):
        for name in READS.get(relative(module, HERE), []):
            path = ROOT / name
            if not path.exists():
                raise Fault("%s: READS gives %s for %s, which is not there"
                            % (relative(__file__), name, relative(module, HERE)))
            reads.add(path)
    return reads


_hashes = {}


def file_hash(path):
    if path not in _hashes:
        _hashes[path] = hashlib.sha256(path.read_bytes()).hexdigest()
    return _hashes[path]


def inputs_of(generator):
    """Every file the generator reads, by its path from the checkout's root,
    with the hash of its bytes."""
    files = set(modules_of(generator))
    for path in declared_reads(generator):
        if path.is_dir():
            files.update(p for p in path.rglob("*")
                         if p.is_file() and "__pycache__" not in p.parts and p.suffix != ".pyc")
        else:
            files.add(path)
    return {relative(path): file_hash(path) for path in sorted(files)}


def read_stamp(path):
    """(inputs, outputs) as a stamp keeps them, or None for no usable stamp."""
    try:
        lines = path.read_text(encoding="utf-8").splitlines()
    except (OSError, UnicodeDecodeError):
        return None
    inputs, outputs = {}, []
    for line in lines:
        kind, _, rest = line.partition(" ")
        if kind == "input" and " " in rest:
            digest, _, name = rest.partition(" ")
            inputs[name] = digest
        elif kind == "output" and rest:
            outputs.append(rest)
        else:
            return None
    return inputs, outputs


def write_stamp(path, inputs, outputs):
    lines = ["input %s %s" % (inputs[name], name) for name in sorted(inputs)]
    lines += ["output %s" % name for name in sorted(set(outputs))]
    tmp = path.with_name("." + path.name + ".tmp")
    tmp.write_text("".join(line + "\n" for line in lines), encoding="utf-8")
    os.replace(tmp, path)


def reason_to_run(stamp, inputs, out_dir):
    """Why the generator must run, or None while what it made still holds."""
    kept = read_stamp(stamp)
    if kept is None:
        return "never generated"
    kept_inputs, outputs = kept
    changed = sorted(name for name in set(inputs) | set(kept_inputs)
                     if inputs.get(name) != kept_inputs.get(name))
    if changed:
        more = " and %d more" % (len(changed) - 1) if len(changed) > 1 else ""
        return "%s changed%s" % (changed[0], more)
    for name in outputs:
        if not os.path.lexists(out_dir / name):
            return "%s is gone" % os.path.relpath(out_dir / name)
    return None


def inside(path, folder):
    return path == folder or path.startswith(folder + os.sep)


class ReadWatch:
    """The files opened for reading while a generator runs (an audit hook)."""

    def __init__(self):
        self.opened = None
        sys.addaudithook(self._hear)

    def _hear(self, event, args):
        if event != "open" or self.opened is None:
            return
        path, _, flags = args
        writes = os.O_WRONLY | os.O_RDWR | os.O_CREAT | os.O_APPEND | os.O_TRUNC
        if isinstance(path, (str, bytes, os.PathLike)) and not (flags or 0) & writes:
            self.opened.add(os.path.abspath(os.fsdecode(path)))


def check_reads(generator, opened, inputs, reads, outputs, out_dir):
    """Stops the run where the generator read what its stamp does not cover."""
    root = os.path.realpath(ROOT)
    out = os.path.realpath(out_dir)
    scratch = os.path.realpath(tempfile.gettempdir())
    scratch_in_checkout = inside(scratch, root) and scratch != root
    listed = {os.path.realpath(ROOT / name) for name in inputs}
    folders = [os.path.realpath(path) for path in reads if path.is_dir()]
    own = {os.path.realpath(path) for path in outputs}
    for path in sorted({os.path.realpath(name) for name in opened}):
        if inside(path, out):
            if path not in own:
                raise Fault("%s reads %s, which it does not write: a generator reads only sources"
                            % (relative(generator), os.path.relpath(path)))
        elif (inside(path, root) and not (scratch_in_checkout and inside(path, scratch))
              and "__pycache__" not in path.split(os.sep)):
            if path not in listed and not any(inside(path, folder) for folder in folders):
                raise Fault("%s reads %s, which READS in %s does not give it" % (
                    relative(generator), os.path.relpath(path, root), relative(__file__)))


def run(generator, inputs, out_dir, watch):
    import common

    outputs = common.outputs = []
    watch.opened = set()
    try:
        importlib.import_module(generator.stem).generate(out_dir)
    except common.DataError as error:
        # A fault in a source names its file and line: that is all a
        # maintainer needs, not the generator's stack.
        raise Fault(str(error)) from None
    finally:
        opened, watch.opened = watch.opened, None
        common.outputs = None
    check_reads(generator, opened, inputs, declared_reads(generator), outputs, out_dir)
    return [relative(path, out_dir) for path in outputs if inside(str(path), str(out_dir))]


def main() -> int:
    if len(sys.argv) != 2:
        print("usage: make_data.py OUT_DIR", file=sys.stderr)
        return 2
    out_dir = pathlib.Path(sys.argv[1]).resolve()
    stamps = out_dir / STAMPS
    sys.path.insert(0, str(HERE))
    if (out_dir / OLD_STAMP).is_file():
        shutil.rmtree(stamps, ignore_errors=True)
        (out_dir / OLD_STAMP).unlink()
    generators = sorted(HERE.glob("gen_*.py"))
    stamps.mkdir(parents=True, exist_ok=True)
    for stamp in stamps.iterdir():
        if stamp.name not in {path.stem for path in generators}:
            stamp.unlink()
    watch = ReadWatch()
    try:
        for generator in generators:
            # Hashed before it runs: a source edited meanwhile runs it again.
            inputs = inputs_of(generator)
            stamp = stamps / generator.stem
            why = reason_to_run(stamp, inputs, out_dir)
            if why is None:
                continue
            print("Generating with %s (%s)" % (generator.name, why), flush=True)
            stamp.unlink(missing_ok=True)
            outputs = run(generator, inputs, out_dir, watch)
            write_stamp(stamp, inputs, outputs)
    except Fault as error:
        print("Error: %s" % error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
