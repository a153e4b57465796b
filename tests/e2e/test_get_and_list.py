"""Getting in the real game: a character loaded beside a pile of gold and a
dagger picks both up with "G", carries their weight, sees them in the
object list on "B", and finds its wielded weapon named on page 3."""
import sys
import unittest

import harness
import save_helpers as saves

sys.path.insert(0, str(harness.SOURCE_DIR / "tools" / "datagen"))
import gen_38_weapons  # noqa: E402

GOLD = 10
GONE = 0
# The object list is drawn at the window's top, 16 pixels down.
SCREEN_TOP = 16


def weapon_name(row):
    """The name of weaponTable row `row`, as the weapon generator reads it
    from its source."""
    return gen_38_weapons.read_source(gen_38_weapons.SOURCE)[row]["name"]


def read_screen_top(game, rows):
    place = harness.layout(game.size[0], game.size[1], game.style)
    return game.read_grid(place["text_left"], SCREEN_TOP, rows)


class GetAndListTest(unittest.TestCase):
    def test_g_takes_the_pile_and_the_dagger_and_b_lists_them(self):
        save = saves.travelled_city_character("Ysolde")
        save.values[saves.DEBUG_PANEL] = 1
        x, y = save.values[saves.X], save.values[saves.Y]
        save.set_object_row(3, type=GOLD, table_index=0, location=saves.ON_FLOOR, x=x, y=y, map_number=0, extra=32)
        save.set_object_row(4, type=saves.WEAPON, table_index=62, location=saves.ON_FLOOR, x=x, y=y, map_number=0,
                            extra=12)
        save.values[saves.OBJECT_COUNT] = 5
        _, game = saves.start_from_save(self.addCleanup, save)

        game.key("g")
        game.wait_for_screen(lambda rows: "GET?" in rows[1] and "32 Gold" in rows[4], "the gold offered",
                             area="lower", rows=10)
        game.key("y")
        game.wait_for_screen(lambda rows: "a Dagger" in rows[4], "the dagger offered", area="lower", rows=10)
        game.key("y")
        # The panel stays on through the dialog: its weight counts once the
        # dialog has gone.
        game.wait_for_screen(lambda rows: "GET?" not in "".join(rows), "the dialog to go", area="lower", rows=10)
        _, _, weight, _ = saves.read_panel(game)
        # 192 gold weigh 12 instead of 10; the dagger 5.
        self.assertEqual(weight, saves.TRAVELLED_WEIGHT + 2 + 5)

        game.key("b")
        harness.wait_until(lambda: "Index 5 of 100" in read_screen_top(game, 1)[0], harness.SCREEN_TIMEOUT,
                           0.2, "the object list")
        rows = read_screen_top(game, 10)
        # The list starts at column 1, the first read here: type at 5,
        # location at 9, item at 21.
        gold_row, dagger_row = rows[6], rows[7]
        self.assertEqual(gold_row[:2], "3 ")
        self.assertEqual(gold_row[4:11].split(), ["10", str(GONE)])
        self.assertIn("Volume item", gold_row[20:])
        self.assertEqual(dagger_row[4:11].split(), ["178", str(saves.CARRIED)])
        self.assertIn("a Dagger", dagger_row[20:])
        self.assertIn("(Press SPACE to continue)", rows[9])
        game.key("space")
        saves.read_panel(game)

        # The travelled character wields weapon row 12.
        wielded = weapon_name(12)
        self.assertTrue(wielded)
        game.key("F3")
        game.wait_for_screen(lambda rows: rows[2].strip() == "Primary: " + wielded, "the weapon on page 3",
                             area="lower", rows=10)
        self.assertEqual(game.error_lines(), [])


if __name__ == "__main__":
    unittest.main()
