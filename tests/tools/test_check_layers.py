import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import check_layers  # noqa: E402


class GameRows(unittest.TestCase):
    # The game's rows, from the design tables up to the menus, and the battle's own: an include may only go up.
    CASES = [
        ("ui/windows/a.cpp", "data/tables/b.h", True),
        ("data/tables/a.cpp", "ui/windows/b.h", False),
        ("framework/core/a.cpp", "framework/sound/b.h", True),
        ("progression/models/a.cpp", "ui/widgets/b.h", True),
        ("ui/widgets/a.cpp", "progression/models/b.h", False),
        ("progression/models/a.cpp", "progression/save/b.h", True),
        ("progression/save/a.cpp", "progression/models/b.h", True),
        ("progression/save/a.cpp", "progression/managers/b.h", False),
        ("progression/models/a.cpp", "progression/managers/b.h", False),
        ("progression/managers/a.cpp", "progression/models/b.h", True),
        ("progression/managers/a.cpp", "battle/core/b.h", False),
        ("progression/managers/a.cpp", "menus/b.h", False),
        ("battle/driver/a.cpp", "progression/managers/b.h", True),
        ("battle/core/a.cpp", "battle/effects/b.h", True),
        ("battle/effects/a.cpp", "battle/buffs/b.h", False),
        ("battle/monsters/a.cpp", "battle/buffs/b.h", True),
        ("battle/buffs/a.cpp", "battle/monsters/b.h", False),
        ("battle/monsters/a.cpp", "battle/projectiles/b.h", True),
        ("battle/projectiles/a.cpp", "battle/weapons/b.h", False),
        ("battle/weapons/a.cpp", "battle/monsters/b.h", True),
        ("battle/monsters/a.cpp", "battle/weapons/b.h", False),
        ("battle/car/a.cpp", "battle/weapons/b.h", True),
        ("battle/monsters/a.cpp", "battle/car/b.h", False),
        ("battle/driver/a.cpp", "battle/car/b.h", True),
        ("battle/car/a.cpp", "battle/driver/b.h", False),
        ("battle/driver/a.cpp", "battle/hud/b.h", False),
        ("battle/hud/a.cpp", "battle/driver/b.h", True),
        ("battle/hud/a.cpp", "battle/hud/b.h", True),
        ("battle/car/a.cpp", "menus/b.h", False),
        ("battle/hud/a.cpp", "menus/b.h", False),
        ("menus/a.cpp", "battle/hud/b.h", True),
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
