import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import check_layers  # noqa: E402


class GameRows(unittest.TestCase):
    # The game's rows, from the records up to the menus: an include may only go up the list.
    CASES = [
        ("data/models/a.cpp", "data/save/b.h", True),
        ("data/save/a.cpp", "data/models/b.h", True),
        ("data/save/a.cpp", "progression/managers/b.h", False),
        ("data/models/a.cpp", "progression/managers/b.h", False),
        ("progression/managers/a.cpp", "data/models/b.h", True),
        ("progression/managers/a.cpp", "battle/b.h", False),
        ("progression/managers/a.cpp", "progression/menus/b.h", False),
        ("battle/driver/a.cpp", "progression/managers/b.h", True),
        ("battle/driver/a.cpp", "battle/hud/b.h", False),
        ("battle/car/a.cpp", "battle/hud/b.h", False),
        ("battle/hud/a.cpp", "battle/driver/b.h", True),
        ("battle/hud/a.cpp", "battle/hud/b.h", True),
        ("battle/car/a.cpp", "progression/menus/b.h", False),
        ("battle/hud/a.cpp", "progression/menus/b.h", False),
        ("progression/menus/a.cpp", "battle/hud/b.h", True),
    ]

    def test_an_include_may_only_go_up_the_rows(self):
        with tempfile.TemporaryDirectory() as folder:
            source = Path(folder)
            for number, (file, header, _) in enumerate(self.CASES):
                path = source / file.replace("a.cpp", f"a{number}.cpp")
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(f'#include "{header}"\n', encoding="utf-8")
            faults = "\n".join(check_layers.faults(source))
            for number, (file, header, allowed) in enumerate(self.CASES):
                with self.subTest(file=file, header=header):
                    self.assertEqual(f"a{number}.cpp:1:" not in faults, allowed)


if __name__ == "__main__":
    unittest.main()
