"""Bakes effect recipes (*.sfx) to WAV and scores (*.abc) to Ogg Vorbis, each at the loudness it asks for."""

import math
import re
import tempfile
from array import array
from dataclasses import dataclass, field
from functools import partial
from itertools import accumulate
from operator import add, mul, sub
from pathlib import Path

from jobs import BakeError, Job, run_tool

EFFECT_RATE = 32000
MUSIC_RATE = 44100
SOUNDFONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")

OVERSAMPLING = 4  # sox's square and sawtooth waves alias at the rate they are made at
WORKING_PEAK = 0.1  # sox clips at full scale, so resonant filters need room
PEAK_LIMIT_DB = -6  # no single clip may take more than half of the mixer's range
LOUDNESS_WINDOW = 0.2  # seconds, about as long as the ear integrates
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
                raise BakeError(f"{source}: a second sound is named {recipe.name}")
            names.add(recipe.name)
            yield Job(f"Sounds/Sounds/{recipe.name}.wav", source, [repr(recipe)], partial(bake_effect, recipe))
    for source in sorted((content / "sound").glob("*.abc")):
        yield Job(f"Sounds/Musics/{source.stem}.ogg", source, [source], partial(bake_score, source))


def read_recipes(source):
    recipes = []
    for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
        try:
            match re.sub(r"(^|\s)#.*", "", line).split():
                case []:
                    pass
                case ["sound", name, loudness]:
                    recipes.append(Recipe(name, float(loudness), None))
                case ["sound", name, loudness, "loop", length]:
                    recipes.append(Recipe(name, float(loudness), float(length)))
                case ["mix", *effects] if recipes:
                    recipes[-1].effects += effects
                case [starts, level, length, envelope, *chain] if recipes and envelope in ENVELOPES:
                    wave, _, effects = " ".join(chain).partition("|")
                    times = [float(start) for start in starts.split(",")]
                    layer = Layer(times, float(level), float(length), envelope, wave.split(), effects.split())
                    recipes[-1].layers.append(layer)
                case _:
                    raise ValueError("expected a sound, one of its layers or its mix")
        except ValueError as error:
            raise BakeError(f"{source}:{number}: {error}") from None
    return recipes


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
    write_levelled(samples, EFFECT_RATE, 1, recipe.loudness, ["-t", "wav", "-e", "signed", "-b", 16, target])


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
    write_levelled(folded(samples, 2 * frames), MUSIC_RATE, 2, float(settings[2]), ["-t", "ogg", "-C", 3, target])


def write_levelled(samples, rate, channels, wanted, output):
    gain = wanted - loudness(samples, rate, channels)
    peak_db = 20 * math.log10(peak(samples)) + gain
    if peak_db > PEAK_LIMIT_DB:
        raise BakeError(f"at loudness {wanted:g} it peaks at {peak_db:.1f} dB, over the limit of {PEAK_LIMIT_DB} dB")
    sox("--no-dither", *raw(rate, channels), *output, "gain", f"{gain:.2f}", stdin=array("f", samples).tobytes())


def loudness(samples, rate, channels):
    """The mean power of the loudest window in dB of full scale, with less bass and more treble, as the ear has it."""
    weighting = ["remix", "-", "highpass", "-1", 100, "treble", 4, 1500]
    heard = process(samples, rate, channels, weighting)
    window = round(LOUDNESS_WINDOW * rate)
    energy = array("d", accumulate(map(mul, heard, heard), initial=0))
    return 10 * math.log10(max(map(sub, energy[window:], energy), default=energy[-1]) / window)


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


def process(samples, rate, channels, chain):
    """Runs samples through a chain of sox effects and returns the result in mono."""
    return array("f", sox(*raw(rate, channels), *raw(rate, 1), *chain, stdin=array("f", samples).tobytes()))


def raw(rate, channels):
    """The arguments that make sox read or write floats through a pipe."""
    return ["-t", "f32", "-r", rate, "-c", channels, "-"]


def sox(*arguments, stdin=b""):
    return run_tool("sox", "-R", *arguments, stdin=stdin)
