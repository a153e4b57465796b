"""tools/try-adding-a-place reads the page's marked blocks and names a step that no longer holds."""

import pathlib
import shutil
import tempfile
import unittest

from script_loader import load_script

trial = load_script("try-adding-a-place")

MAP = """size 2 1
grid
+-+-+
|. .|
+-+-+
"""


def page(*steps):
    return "\n".join(["# Page", "", "## Adding a place", "", *steps, "", "## Next", "```", "x", "```"])


class TryAddingAPlaceTest(unittest.TestCase):
    def setUp(self):
        self.tree = pathlib.Path(tempfile.mkdtemp())
        (self.tree / "table.cpp").write_text("rows = {\n    row(1),\n};\n")
        (self.tree / "city.map").write_text(MAP)
        self.saved_tree, trial.TREE = trial.TREE, self.tree

    def tearDown(self):
        trial.TREE = self.saved_tree
        shutil.rmtree(self.tree)

    def follow(self, text):
        for number, mark, block in trial.read_steps(trial.section_lines(text)):
            trial.apply(number, mark, block)

    def test_the_maintainer_page_is_read_in_full(self):
        steps = trial.read_steps(trial.section_lines(trial.PAGE.read_text()))
        kinds = [mark.split()[0] for _, mark, _ in steps]
        self.assertIn("new", kinds)
        self.assertIn("after", kinds)
        self.assertIn("cell", kinds)
        self.assertEqual(kinds[-1], "run")

    def test_the_steps_land_where_their_marks_say(self):
        self.follow(page(
            "1. A file:", "   <!-- try: new src/well.cpp -->", "   ```cpp", "   void runWell();", "", "   int x;", "   ```",
            "<!-- try: after \"row(1)\" in table.cpp -->", "```", "    row(50),", "```",
            "<!-- try: cell ~ at 1 0 in city.map -->"))
        self.assertEqual((self.tree / "src" / "well.cpp").read_text(), "void runWell();\n\nint x;\n")
        self.assertEqual((self.tree / "table.cpp").read_text(), "rows = {\n    row(1),\n    row(50),\n};\n")
        self.assertEqual((self.tree / "city.map").read_text().splitlines()[3], "|. ~|")

    def test_a_step_that_no_longer_holds_names_its_line(self):
        cases = [
            ("after text gone", ["<!-- try: after \"row(9)\" in table.cpp -->", "```", "x", "```"],
             "line 5: no line of table.cpp holds 'row(9)'"),
            ("file already there", ["<!-- try: new table.cpp -->", "```", "x", "```"],
             "line 5: table.cpp is already there"),
            ("file missing", ["<!-- try: after \"a\" in gone.cpp -->", "```", "x", "```"],
             "line 5: there is no gone.cpp"),
            ("outside the tree", ["<!-- try: new ../escape.cpp -->", "```", "x", "```"],
             "line 5: ../escape.cpp lies outside the tree"),
            ("cell off the grid", ["<!-- try: cell ~ at 5 0 in city.map -->"],
             "line 5: cell (5, 0) lies outside the grid of city.map"),
            ("block with no mark", ["```", "x", "```"], "line 5: a code block with no try mark before it"),
            ("mark with no block", ["<!-- try: new a.cpp -->", "text"], "line 5: a try mark with no code block after it"),
            ("unread mark", ["<!-- try: move a.cpp -->", "```", "x", "```"], "line 5: cannot read the mark 'move a.cpp'"),
            ("failing command", ["<!-- try: run -->", "```sh", "true", "false", "```"], "line 5: 'false' failed"),
        ]
        for name, steps, message in cases:
            with self.subTest(name):
                with self.assertRaises(trial.PageFault) as caught:
                    self.follow(page(*steps))
                self.assertEqual(str(caught.exception), message)


class TreeFilesTest(unittest.TestCase):
    def test_a_copy_that_is_no_checkout_gives_its_files_less_builds_and_data(self):
        folder = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, folder)
        for name in ("check", "src/a.cpp", "build/x.o", "build-asan/y.o", "data/map.txt"):
            (folder / name).parent.mkdir(parents=True, exist_ok=True)
            (folder / name).write_text("x")
        saved, trial.REPO = trial.REPO, folder
        self.addCleanup(setattr, trial, "REPO", saved)
        self.assertEqual(sorted(n for n in trial.tree_files() if (folder / n).is_file()), ["check", "src/a.cpp"])


if __name__ == "__main__":
    unittest.main()
