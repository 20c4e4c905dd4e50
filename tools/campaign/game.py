"""The running game as a player meets it: things to look at and things to tap (docs/playtest.md)."""

import json
import subprocess

FPS = 60
NO_VIDEOS = ("--ads", "empty", "--size", "540x960")
RECORDS = ["levelDataCommon", "levelDataBoss", "weaponMainData", "tokenData", "itemData", "equipData", "shopData",
           "playerData"]


class GameError(Exception):
    pass


class Game:
    """One launch of playtest, from an empty save or from the records in `save`."""

    def __init__(self, program, seed, save=None, options=NO_VIDEOS, boot=True):
        self._tables = program.parent.parent / "resources" / "Config" / "output_json"
        self._process = subprocess.Popen([program, "--seed", str(seed), *options],
                                         stdin=subprocess.PIPE, stdout=subprocess.PIPE, encoding="utf-8")
        for key, record in (save or {}).items():
            self.do(f"put {key} {json.dumps(record)}")
        if boot:
            self.do("boot")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._process.communicate()

    def do(self, command):
        print(command, file=self._process.stdin, flush=True)
        line = self._process.stdout.readline()
        answer = json.loads(line) if line else {"ok": False, "error": "the game has crashed"}
        if not answer["ok"]:
            raise GameError(f"{command}: {answer['error']}")
        return answer

    def find(self, selector):
        return self.do(f"find {selector}")["objects"]

    def tap(self, selector):
        self.do(f"tap {selector}")

    def can_tap(self, selector):
        return any(not button.get("gray") for button in self.find(selector))

    def wait(self, seconds):
        self.do(f"step {round(seconds * FPS)}")

    def seconds(self):
        return self.do("stats")["frames"] / FPS

    def errors(self):
        return self.do("stats")["errors"]

    def record(self, key):
        return self.do(f"record {key}")["record"]

    def save(self):
        return {key: self.record(key) for key in RECORDS}

    def table(self, name):
        """A design table by row id. The player reads only what the screens show too: prices, ranges, pictures."""
        rows = json.loads((self._tables / f"lb_{name}config.json").read_text(encoding="utf-8"))
        return {row["id"]: row for row in rows}
