"""The soak's leak filter counts a leak as the game's only when a frame of it
lies in the game's own code."""
import os
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

import soak_helpers
from soak_helpers import harness

# The fixture binary's loadable segments: (flags, start, size). Its code ends
# at 0x90000, the last segment (data and zeroes) at 0x10bb348.
R, RX, RW = 4, 5, 6
SEGMENTS = ((R, 0x0, 0xC3D0), (RX, 0xD000, 0x83000), (R, 0x91000, 0x2BAD2), (RW, 0x95840, 0x1025B08))
PT_LOAD, PT_GNU_STACK = 1, 0x6474E551
SOURCE = harness.SOURCE_DIR / "src"

# (what the frame is, the frame as the report prints it, whether it is ours).
FRAMES = (
    ("an offset in the game's code", "(BINARY+0x1234e)", True),
    ("the first byte of its code", "(BINARY+0xd000)", True),
    ("its code, with a build id after", "(BINARY+0x1234e) (BuildId: 3f2a9c)", True),
    ("a source file of the game's", "in loadMapsFile %s/world/map_loader.cpp:12:5" % SOURCE, True),
    ("just past its code", "(BINARY+0x90000)", False),
    ("an offset in its data", "(BINARY+0x9a000)", False),
    ("past its last segment", "(BINARY+0x18e2ed5)", False),
    ("another binary of the name", "(/elsewhere/quorvane+0x1234e)", False),
    ("a library", "(/usr/lib/x86_64-linux-gnu/libGLX_mesa.so.0+0x4d2a1)", False),
)


def elf_image(segments):
    """A 64-bit little-endian ELF header and its program headers: enough of
    a binary for its segments to be read."""
    headers = [
        struct.pack("<2I6Q", PT_LOAD, flags, 0, start, start, size, size, 0x1000) for flags, start, size in segments
    ]
    headers.append(struct.pack("<2I6Q", PT_GNU_STACK, RW | 1, 0, 0, 0, 0, 0, 16))
    ident = b"\x7fELF" + bytes((2, 1, 1)) + bytes(9)
    header = struct.pack("<16sHHIQQQIHHHHHH", ident, 3, 62, 1, 0xD000, 64, 0, 0, 64, 56, len(headers), 64, 0, 0)
    return header + b"".join(headers)


def leak_block(frame):
    return (
        "Direct leak of 128 byte(s) in 1 object(s) allocated from:\n"
        "    #0 0x7f3c1a2b3c4d in realloc (/usr/lib/x86_64-linux-gnu/libasan.so.8+0xd9f15)\n"
        "    #1 0x55d0c0ffee00 %s\n"
        "    #2 0x7f3c19000000  (<unknown module>)\n\n" % frame
    )


class LeakFilterTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="qvz-leaks-"))
        self.addCleanup(shutil.rmtree, self.folder)
        self.binary = self.folder / "quorvane"
        self.binary.write_bytes(elf_image(SEGMENTS))

    def test_only_frames_in_the_games_code_make_a_leak_ours(self):
        blocks = {what: leak_block(frame.replace("BINARY", str(self.binary))) for what, frame, _ in FRAMES}
        report = (
            "==4242==ERROR: LeakSanitizer: detected memory leaks\n\n"
            + "".join(blocks.values())
            + "SUMMARY: AddressSanitizer: 1152 byte(s) leaked in 9 allocation(s).\n"
        )
        before, after = "the game's own line\n", "a line after\n"
        rest, ours, others = soak_helpers.split_leaks(before + report + after, self.binary)
        self.assertEqual([line for line in rest.splitlines() if line], [before.strip(), after.strip()])
        expected = [blocks[what].strip() for what, _, mine in FRAMES if mine]
        self.assertEqual(ours, expected)
        self.assertEqual(others, sum(not mine for _, _, mine in FRAMES))

    def test_the_code_of_a_real_binary_is_its_executable_segments(self):
        binary = os.path.realpath(sys.executable)
        listing = subprocess.run(["readelf", "-lW", binary], capture_output=True, text=True, check=True).stdout
        expected = tuple(
            (int(start, 16), int(start, 16) + int(size, 16))
            for start, size, flags in re.findall(
                r"^\s*LOAD\s+0x[0-9a-f]+\s+(0x[0-9a-f]+)\s+0x[0-9a-f]+\s+0x[0-9a-f]+\s+(0x[0-9a-f]+)\s+([RWE ]+?)\s+0x",
                listing,
                re.M,
            )
            if "E" in flags
        )
        self.assertTrue(expected, listing)
        self.assertEqual(soak_helpers.code_ranges(binary), expected)
        self.assertEqual(soak_helpers.code_ranges(str(self.binary)), ((0xD000, 0x90000),))

    def test_a_file_that_is_no_binary_is_refused(self):
        for name, content in (("text", b"not a binary\n"), ("cut", elf_image(SEGMENTS)[:80])):
            with self.subTest(name=name):
                path = self.folder / name
                path.write_bytes(content)
                with self.assertRaises(harness.HarnessError):
                    soak_helpers.code_ranges(str(path))


if __name__ == "__main__":
    unittest.main()
