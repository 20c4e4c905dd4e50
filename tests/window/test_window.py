"""Runs the real game on a virtual X display. STACKWAGON_BIN names the folder of the built programs."""

import ctypes
import json
import os
import struct
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageStat

BIN = Path(os.environ["STACKWAGON_BIN"])
PATIENCE = 120  # seconds; only a test that fails waits this long
THUMBNAIL = (27, 48)
WHOLE = (0, 0, *THUMBNAIL)
CONTROLS = (0, 39, *THUMBNAIL)  # below the road, where little moves
GAME_WINDOW = ("--onlyvisible", "--name", "^Stackwagon$")


def looks_like(picture, reference, part=WHOLE):
    small = [image.convert("RGB").resize(THUMBNAIL, Image.BOX).crop(part) for image in (picture, reference)]
    return max(ImageStat.Stat(ImageChops.difference(*small)).mean) < 6


class CloseRequest(ctypes.Structure):
    """An XClientMessageEvent, padded to the size of an XEvent."""

    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 17),
    ]


class Display:
    def __init__(self, folder):
        command = ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "800x720x24", "-fbdir", folder]
        self.server = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.name = ":" + self.server.stdout.readline().strip()
        self.framebuffer = Path(folder) / "Xvfb_screen0"

    def stop(self):
        self.server.terminate()
        self.server.communicate()

    def xdotool(self, *arguments):
        environment = {**os.environ, "DISPLAY": self.name}
        return subprocess.run(["xdotool", *map(str, arguments)], env=environment, capture_output=True, text=True).stdout

    def game_window(self):
        return self.xdotool("search", *GAME_WINDOW).strip()

    def picture(self):
        """The game's window, or None before it opens. The framebuffer is an XWD file."""
        geometry = self.xdotool("search", *GAME_WINDOW, "getwindowgeometry", "--shell").split()
        if not geometry:
            return None
        values = dict(line.split("=") for line in geometry)
        x, y, width, height = (int(values[name]) for name in ("X", "Y", "WIDTH", "HEIGHT"))
        dump = self.framebuffer.read_bytes()
        header = struct.unpack(">20I", dump[:80])
        header_size, size, stride, colours = header[0], header[4:6], header[12], header[19]
        screen = Image.frombytes("RGB", size, dump[header_size + 12 * colours :], "raw", "BGRX", stride)
        return screen.crop((x, y, x + width, y + height))

    def press_close_button(self, window):
        """Sends what a window manager would."""
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        display = ctypes.c_void_p(x11.XOpenDisplay(self.name.encode()))
        protocols, delete = (x11.XInternAtom(display, name, 0) for name in (b"WM_PROTOCOLS", b"WM_DELETE_WINDOW"))
        request = CloseRequest(type=33, window=int(window), message_type=protocols, format=32, data=(delete,))
        x11.XSendEvent(display, ctypes.c_ulong(int(window)), 0, ctypes.c_long(0), ctypes.byref(request))
        x11.XCloseDisplay(display)


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory())

    def open_display(self):
        self.display = Display(self.folder)
        self.addCleanup(self.display.stop)
        return self.display.name

    def launch(self, **environment):
        command = [BIN / "stackwagon", "--data-dir", f"{self.folder}/data"]
        environment = {"HOME": self.folder, "LANG": "C", "SDL_AUDIODRIVER": "dummy", **environment}
        game = self.enterContext(subprocess.Popen(command, env=environment, stderr=subprocess.PIPE, text=True))
        self.addCleanup(game.kill)
        return game

    def playtest_picture(self, commands):
        file = f"{self.folder}/reference.png"
        script = f"{commands}\nshot {file}\n"
        subprocess.run([BIN / "playtest"], input=script, text=True, check=True, stdout=subprocess.DEVNULL)
        return Image.open(file).convert("RGB").resize(THUMBNAIL, Image.BOX)

    def wait_to_see(self, reference, game, part=WHOLE):
        deadline = time.monotonic() + PATIENCE
        while not ((picture := self.display.picture()) and looks_like(picture, reference, part)):
            self.assertIsNone(game.poll(), "the game ended")
            self.assertLess(time.monotonic(), deadline, "the picture never appeared")
            time.sleep(0.02)

    def test_loads_and_closes_cleanly_with_and_without_audio(self):
        loading, menu = self.playtest_picture("step 10"), self.playtest_picture("boot\nstep 120")
        self.assertFalse(looks_like(loading, menu))
        display = self.open_display()
        for driver in ("dummy", "none"):
            with self.subTest(audio=driver):
                game = self.launch(DISPLAY=display, SDL_AUDIODRIVER=driver)
                self.wait_to_see(loading, game)
                self.wait_to_see(menu, game)
                self.display.press_close_button(self.display.game_window())
                errors = game.communicate(timeout=PATIENCE)[1]
                self.assertEqual(game.returncode, 0, errors)
                self.assertNotIn("stackwagon:", errors)

    def test_a_mouse_click_starts_a_run(self):
        script = "boot\nfind Panel_MenuBattle/StartBtn\n"
        answers = subprocess.run([BIN / "playtest"], input=script, text=True, check=True, capture_output=True).stdout
        x, y = json.loads(answers.splitlines()[-1])["objects"][0]["screen"]
        menu, run = self.playtest_picture("boot\nstep 120"), self.playtest_picture("boot\ntap StartBtn")
        self.assertFalse(looks_like(menu, run, CONTROLS))

        game = self.launch(DISPLAY=self.open_display())
        self.wait_to_see(menu, game)
        width, height = self.display.picture().size
        point = (round(x / 1080 * width), round((1 - y / 1920) * height))
        self.display.xdotool("mousemove", "--window", self.display.game_window(), *point, "click", 1)
        self.wait_to_see(run, game, CONTROLS)

    def test_a_failed_start_is_explained_and_ends_in_failure(self):
        Path(self.folder, "data").write_text("not a folder")
        game = self.launch(DISPLAY=self.open_display())
        self.assertTrue(any("cannot be opened" in line for line in game.stderr))
        deadline = time.monotonic() + PATIENCE
        while game.poll() is None and time.monotonic() < deadline:
            for window in self.display.game_window().split():
                self.display.xdotool("windowfocus", window, "key", "Return")
        self.assertEqual(game.poll(), 1)

    def test_says_in_one_line_that_there_is_no_display(self):
        for environment in ({}, {"DISPLAY": ":4711"}):
            game = self.launch(**environment)
            self.assertRegex(game.communicate(timeout=PATIENCE)[1], r"\Astackwagon: no display.*\n\Z")
            self.assertEqual(game.returncode, 1)
