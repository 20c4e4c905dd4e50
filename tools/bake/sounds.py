"""Bakes effect recipes (*.sfx) to WAV and scores (*.abc) to Ogg Vorbis, each mastered to the loudness it asks for.

Loudness is in LUFS as EBU R128 measures it: over the whole of a loop, and over the loudest 400 ms of a sound that
plays once. A limiter keeps each clip's true peak under a ceiling that leaves room for a crowd of them."""

import math
import re
import tempfile
from array import array
from dataclasses import dataclass, field
from functools import partial
from operator import add
from pathlib import Path

from jobs import BakeError, Folder, Job, read_text, run_tool, shown

MIXER_RATE = 44100  # what the game mixes at: a clip at another rate is converted, and held in memory, at a cost
MOST_SECONDS = 60  # no effect lasts longer, and every time of a recipe lies within it
EFFECT_RATE = MUSIC_RATE = MIXER_RATE
SOUNDFONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")

OVERSAMPLING = 4  # sox's square and sawtooth waves alias at the rate they are made at
WORKING_PEAK = 0.1  # sox clips at full scale, so resonant filters need room
PEAK_CEILING = -6  # dBTP: no single clip may take more than half of the mixer's range
LIMITER = "attack=2:release=80:level=0:latency=1"  # quick enough for a shot, slow enough not to distort
LIMITER_MARGIN = 1  # dB under the ceiling, for the peaks between samples that the limiter does not see
MOMENTARY = 0.4  # seconds of EBU R128's momentary loudness
OVERLAP = 0.25  # seconds by which a loop's bed fades into its own start
REVERB_TAIL = 1.5  # seconds
SILENCE = 10 ** (-50 / 20)  # of a clip's peak

# An envelope is the gain at `t` seconds into a layer of `length` seconds.
ENVELOPES = {
    "hit": lambda t, length: min(t / 0.002, 1) * (1 - t / length) ** 3,
    "call": lambda t, length: math.sin(math.pi * (t / length) ** 0.55),
    "swell": lambda t, length: (t / length) ** 2 * min((length - t) / 0.01, 1),
    "tone": lambda t, length: min(t / OVERLAP, 1, (length - t) / OVERLAP),
    "noise": lambda t, length: math.sqrt(min(t / OVERLAP, 1, (length - t) / OVERLAP)),
}
BEDS = ("tone", "noise")
FOLDERS = [Folder("sound", (".sfx", ".abc"), "effect recipes (.sfx) and scores (.abc)", depth=1)]


@dataclass
class Layer:
    starts: list[float]
    level: float
    length: float
    envelope: str
    source: list[str]
    effects: list[str]


@dataclass
class Recipe:
    name: str
    loudness: float
    loop: float | None
    layers: list[Layer] = field(default_factory=list)
    effects: list[str] = field(default_factory=list)


def jobs(content):
    names = set()
    for source in sorted((content / "sound").glob("*.sfx")):
        for recipe in read_recipes(source):
            if recipe.name in names:
                raise BakeError(f"{shown(source)}: a second sound is named {recipe.name}")
            names.add(recipe.name)
            yield Job(f"Sounds/Sounds/{recipe.name}.wav", source, [repr(recipe)], partial(bake_effect, recipe))
    for source in sorted((content / "sound").glob("*.abc")):
        yield Job(f"Sounds/Musics/{source.stem}.ogg", source, [source], partial(bake_score, source))


def read_recipes(source):
    recipes = []
    for number, line in enumerate(read_text(source).splitlines(), 1):
        try:
            match re.sub(r"(^|\s)#.*", "", line).split():
                case []:
                    pass
                case ["sound", name, loudness]:
                    recipes.append(Recipe(name, float(loudness), None))
                case ["sound", name, loudness, "loop", length]:
                    recipes.append(Recipe(name, float(loudness), _seconds("the loop lasts", length, may_be_zero=False)))
                case ["mix", *effects] if recipes:
                    recipes[-1].effects += effects
                case [starts, level, length, envelope, *chain] if recipes and envelope in ENVELOPES:
                    wave, _, effects = " ".join(chain).partition("|")
                    times = [_seconds("a layer starts at", start) for start in starts.split(",")]
                    length = _seconds("a layer lasts", length, may_be_zero=False)
                    layer = Layer(times, float(level), length, envelope, wave.split(), effects.split())
                    recipes[-1].layers.append(layer)
                case _:
                    raise ValueError("expected a sound, one of its layers or its mix")
        except ValueError as error:
            raise BakeError(f"{shown(source)}:{number}: {error}") from None
    return recipes


def _seconds(what, text, may_be_zero=True):
    """A time in a recipe, up to a minute. Sox would render a length of 0 for ever."""
    seconds = float(text)
    if not ((seconds >= 0 if may_be_zero else seconds > 0) and seconds <= MOST_SECONDS):
        raise ValueError(f"{what} {text} s, where it must be {'at least' if may_be_zero else 'above'} 0 "
                         f"and at most {MOST_SECONDS}")
    return seconds


def bake_effect(recipe, target):
    samples = []
    for layer in recipe.layers:
        rendered = render_layer(layer)
        for start in layer.starts:
            mix_into(samples, rendered, round(start * EFFECT_RATE))

    # The high-pass takes out the offset and rumble that would cost headroom without being heard.
    chain = ["pad", 0, REVERB_TAIL, "highpass", 45, *recipe.effects]
    samples = process(normalized(samples, WORKING_PEAK), EFFECT_RATE, 1, chain)
    samples = folded(samples, round(recipe.loop * EFFECT_RATE)) if recipe.loop else trimmed(samples)
    samples = mastered(samples, EFFECT_RATE, 1, recipe.loudness, bool(recipe.loop))
    write(samples, EFFECT_RATE, 1, ["-t", "wav", "-e", "signed", "-b", 16, target])


def render_layer(layer):
    length = layer.length + (OVERLAP if layer.envelope in BEDS else 0)
    silence = ["-r", EFFECT_RATE * OVERSAMPLING, "-c", 1, "-n"]
    chain = ["synth", length, *layer.source, "vol", WORKING_PEAK, *layer.effects, "rate", EFFECT_RATE]
    samples = array("f", sox(*silence, *raw(EFFECT_RATE, 1), *chain))[: int(length * EFFECT_RATE)]
    envelope = ENVELOPES[layer.envelope]
    shaped = [sample * envelope(i / EFFECT_RATE, length) for i, sample in enumerate(samples)]
    return normalized(shaped, 10 ** (layer.level / 20))


def bake_score(source, target):
    score = source.read_text(encoding="utf-8")
    settings = re.search(r"^%bake beats (\d+) loudness (\S+)$", score, re.MULTILINE)
    tempo = re.search(r"^Q:1/4=(\d+)$", score, re.MULTILINE)
    if not settings or not tempo:
        raise BakeError('a score needs the lines "%bake beats <count> loudness <dB>" and "Q:1/4=<tempo>"')
    if not SOUNDFONT.exists():
        raise BakeError(f"{SOUNDFONT} is missing: install timgm6mb-soundfont")

    with tempfile.TemporaryDirectory() as folder:
        midi, take = Path(folder, "score.mid"), Path(folder, "take.raw")
        # abc2midi reports a miscounted bar and carries on, which would put the voices out of step.
        report = run_tool("abc2midi", source, "-o", midi).decode()
        if re.search("Error|Warning", report):
            raise BakeError(report)
        room = ["-o", "synth.reverb.room-size=0.5", "-o", "synth.reverb.level=0.6", "--chorus=0"]
        run_tool("fluidsynth", "-niq", *room, "-r", MUSIC_RATE, "-T", "raw", "-O", "float", "-F", take, SOUNDFONT, midi)
        samples = array("f", take.read_bytes())

    frames = round(int(settings[1]) * 60 / int(tempo[1]) * MUSIC_RATE)
    samples = mastered(folded(samples, 2 * frames), MUSIC_RATE, 2, float(settings[2]), True)
    write(samples, MUSIC_RATE, 2, ["-t", "ogg", "-C", 3, target])


def mastered(samples, rate, channels, wanted, is_loop):
    """Brings samples to the loudness `wanted`, limiting what would peak over the ceiling."""
    measured, true_peak = loudness(samples, rate, channels, is_loop)
    gain, tried = wanted - measured, None
    for _ in range(8):
        result = array("f", (sample * 10 ** (gain / 20) for sample in samples))
        if true_peak + gain > PEAK_CEILING - LIMITER_MARGIN:
            result = limited(result, rate, channels, is_loop)
        heard, peak_db = loudness(result, rate, channels, is_loop)
        if abs(heard - wanted) < 0.2 and peak_db <= PEAK_CEILING:
            return result
        # A limiter gives back less than it is given, so the next gain follows the last two tries.
        slope = (heard - tried[1]) / (gain - tried[0]) if tried and gain != tried[0] else 1
        tried, gain = (gain, heard), gain + (wanted - heard) / max(slope, 0.1)
    raise BakeError(f"it cannot reach {wanted:g} LUFS under a true peak of {PEAK_CEILING} dB: ask for less")


def limited(samples, rate, channels, is_loop):
    """A loop is limited three times over and the middle turn kept, so that the limiter looks ahead into the loop's
    start at its end, and comes out of its end at its start."""
    limit = f"alimiter=limit={10 ** ((PEAK_CEILING - LIMITER_MARGIN) / 20):.4f}:{LIMITER}"
    turns = 3 if is_loop else 1
    result = array("f", ffmpeg(samples * turns, rate, channels, ["-af", limit, *raw_ffmpeg(rate, channels), "-"]))
    middle = len(samples) * (turns // 2)
    return result[middle : middle + len(samples)]


def loudness(samples, rate, channels, is_loop):
    """Integrated loudness of a loop, or the loudest momentary loudness of anything else, in LUFS; and the true
    peak in dBTP."""
    pad = [] if is_loop else [f"apad=pad_dur={MOMENTARY}"]
    meter = ",".join([*pad, "ebur128=peak=true"])
    report = ffmpeg(samples, rate, channels, ["-v", "verbose", "-af", meter, "-f", "null", "-"], report=True)
    report = report.decode(errors="replace")
    summary = report[report.rindex("Summary:") :]
    true_peak = float(re.search(r"True peak:\s+Peak:\s+(\S+)", summary)[1])
    if is_loop:
        return float(re.search(r"I:\s+(\S+)", summary)[1]), true_peak
    return max(float(value) for value in re.findall(r" M:\s*(\S+)", report[: len(report) - len(summary)])), true_peak


def folded(samples, length):
    """Lays whatever sounds past `length` over the start, so that the end runs into it without a seam."""
    loop = array("f", bytes(4 * length))
    for start in range(0, len(samples), length):
        lap = samples[start : start + length]
        loop[: len(lap)] = array("f", map(add, loop, lap))
    return loop


def trimmed(samples):
    floor = peak(samples) * SILENCE
    end = next(i for i in reversed(range(len(samples))) if abs(samples[i]) > floor)
    return samples[: end + 1]


def mix_into(samples, layer, start):
    end = start + len(layer)
    samples += [0.0] * (end - len(samples))
    samples[start:end] = map(add, samples[start:end], layer)


def normalized(samples, level):
    highest = peak(samples)
    if highest == 0:
        raise BakeError("a sound or one of its layers is silent")
    return [sample * level / highest for sample in samples]


def peak(samples):
    return max(map(abs, samples), default=0)


def write(samples, rate, channels, output):
    sox("--no-dither", *raw(rate, channels), *output, stdin=array("f", samples).tobytes())


def process(samples, rate, channels, chain):
    """Runs samples through a chain of sox effects and returns the result in mono."""
    return array("f", sox(*raw(rate, channels), *raw(rate, 1), *chain, stdin=array("f", samples).tobytes()))


def raw(rate, channels):
    """The arguments that make sox read or write floats through a pipe."""
    return ["-t", "f32", "-r", rate, "-c", channels, "-"]


def sox(*arguments, stdin=b""):
    return run_tool("sox", "-R", *arguments, stdin=stdin)


def raw_ffmpeg(rate, channels):
    """The arguments that make ffmpeg read or write floats through a pipe, before the pipe's name."""
    return ["-f", "f32le", "-ar", rate, "-ac", channels]


def ffmpeg(samples, rate, channels, arguments, report=False):
    command = ["ffmpeg", "-hide_banner", "-nostats", *raw_ffmpeg(rate, channels), "-i", "-", *arguments]
    return run_tool(*command, stdin=array("f", samples).tobytes(), report=report)
