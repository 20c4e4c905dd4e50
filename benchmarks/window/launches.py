"""Runs the shipped game on a virtual X display, beside a bare SDL program that opens the same window."""

import contextlib
import json
import os
import re
import subprocess
import tempfile
import time
from collections import namedtuple
from pathlib import Path

from PIL import ImageChops, ImageGrab, ImageStat

LAUNCHES = 7
LOADING_SECONDS, FIGHT_SECONDS = 8, 20
LEAST_PICTURE_CHANGE = 3  # of 255, over the whole desktop; the idle menu stays far below it
FRAME_RATE = 60
GAME_WIDTH = 1080
DESKTOP = "1920x1080x24"
LAST_LEVEL_FULLY_ARMED = {"levelId": 10, "boxSaveDatas": [{"weaponSaveData": {"id": id}} for id in range(1, 7)]}

Frame = namedtuple("Frame", "time cpu width height")


@contextlib.contextmanager
def running(command, **options):
    with subprocess.Popen([*map(str, command)], stdout=subprocess.PIPE, text=True, **options) as process:
        try:
            yield process
        finally:
            process.terminate()
            process.communicate()


def next_frame(process):
    """What present_probe.cpp prints."""
    line = process.stdout.readline()
    if not line:
        raise RuntimeError(f"{process.args[0]} ended early")
    return Frame(*map(float, line.split()))


def frames_for(seconds, process):
    frames = [next_frame(process)]
    while frames[-1].time < frames[0].time + seconds:
        frames.append(next_frame(process))
    return frames


def peak_mebibytes(process):
    return int(re.search(r"VmHWM:\s*(\d+)", Path(f"/proc/{process.pid}/status").read_text())[1]) / 1024


class Desk:
    def __init__(self, programs, folder, display, level=LAST_LEVEL_FULLY_ARMED):
        """Starts from a save of the common `level`, or a new player's when it is None."""
        self.programs = programs
        self.game = [programs / "stackwagon", "--data-dir", folder]
        self.environment = {"DISPLAY": display, "HOME": folder, "LANG": "C", "SDL_AUDIODRIVER": "dummy"}
        save = f"put levelDataCommon {json.dumps(level)}\n" if level else ""
        script = f"{save}boot\nfind Panel_MenuBattle/StartBtn\n"
        answers = subprocess.check_output([programs / "playtest", "--data-dir", folder], input=script, text=True)
        self.start_button = json.loads(answers.splitlines()[-1])["objects"][0]["screen"]

    def launch(self, command):
        return running(command, env={**self.environment, "LD_PRELOAD": self.programs / "libpresent_probe.so"})

    def first_frame(self, command):
        """Milliseconds until the first frame, peak memory by then, and the frame."""
        start = time.monotonic()
        with self.launch(command) as process:
            frame = next_frame(process)
            return 1000 * (frame.time - start), peak_mebibytes(process), frame

    def start_run(self, frame):
        x, y = (round(pixels * frame.width / GAME_WIDTH) for pixels in self.start_button)
        click = f"search --name ^Stackwagon$ mousemove --window %1 {x} {frame.height - y:.0f} click 1"
        subprocess.run(["xdotool", *click.split()], env={**os.environ, **self.environment}, check=True)

    def picture(self):
        return ImageGrab.grab(xdisplay=self.environment["DISPLAY"])

    def fight(self):
        """The frames of a fight, and the peak memory at its end."""
        with self.launch(self.game) as game:
            frame = frames_for(LOADING_SECONDS, game)[-1]
            menu = self.picture()
            self.start_run(frame)
            frames = frames_for(FIGHT_SECONDS, game)
            if max(ImageStat.Stat(ImageChops.difference(menu, self.picture())).mean) < LEAST_PICTURE_CHANGE:
                raise RuntimeError("the run did not start")
            return frames, peak_mebibytes(game)


def measure(programs):
    """Gives rows of: what, ours, the base, their unit, the target."""
    server = ["Xvfb", "-displayfd", 1, "-noreset", "-screen", 0, DESKTOP]
    with tempfile.TemporaryDirectory() as folder, running(server, stderr=subprocess.DEVNULL) as xvfb:
        desk = Desk(programs, folder, ":" + xvfb.stdout.readline().strip())
        *_, frame = desk.first_frame(desk.game)
        bare = [programs / "bare_window", int(frame.width), int(frame.height)]
        turns = [(desk.first_frame(desk.game), desk.first_frame(bare)) for _ in range(LAUNCHES)]
        (game_ms, *_), (bare_ms, bare_peak, _) = map(min, zip(*turns))
        frames, fight_peak = desk.fight()

    frame_ms = 1000 * (frames[-1].time - frames[0].time) / (len(frames) - 1)
    busy_ms = 1000 * (frames[-1].cpu - frames[0].cpu) / (len(frames) - 1)
    return [
        ("launch to the first frame / bare SDL", game_ms, bare_ms, "ms", 2),
        ("peak memory in a fight / bare SDL", fight_peak, bare_peak, "MiB", 1.6),
        ("time between frames in a fight / 60 Hz", frame_ms, 1000 / FRAME_RATE, "ms", 1.02),
        ("main thread at work / time between frames", busy_ms, frame_ms, "ms", 0.5),
    ]
