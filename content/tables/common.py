"""Growth curves, and the small pieces that rows are made of."""

CROWNS, KEYS, GEMS = 2, 3, 4


def grow(first, rate, steps):
    """`first`, multiplied by `rate` once for each step."""
    return first * rate**steps


def tidy(number):
    """A whole number with two significant digits, as prices and life totals read best."""
    return max(1, int(float(f"{number:.2g}")))


def token(id, num):
    return {"type": 1, "id": id, "num": num}


def item(id, num):
    return {"type": 3, "id": id, "num": num}


def audio(name, heard=0, loop=False):
    """A sound heard `heard` dB under its clip's own loudness. The game plays a sound that plays once at the square
    of its volume, and a loop at its volume."""
    return {"Name": name, "Value": round(10 ** (heard / (20 if loop else 40)), 3)}


def hurt(damage):
    return {"damage": damage, "impactForce": 0}


def params(**values):
    """Named parameters. The files write a map as a list of pairs, and parameters as text."""
    return [[key, str(value)] for key, value in values.items()]


def by_level(*levels):
    return [[number, level] for number, level in enumerate(levels, 1)]


def constants(id, ints=(), floats=()):
    """A row of numbered constants; src/data/tables/discrete_rows.h lists what the game reads from each."""
    return {"id": id, "data1": list(ints), "data2": [], "data3": list(floats)}
