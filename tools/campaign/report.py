"""The measurements as Markdown tables."""

from targets import CAMPAIGN_LEVELS


def table(head, rows):
    return "\n".join("| " + " | ".join(map(str, row)) + " |" for row in [head, ["---"] * len(head), *rows]) + "\n"


LEVEL_COLUMNS = {
    "runs": lambda level: len(level.runs),
    "minutes": lambda level: round(level.seconds / 60),
    "gold": lambda level: level.gold_spent(),
    "boss tries": lambda level: "+".join(str(len(tries)) for _, tries in level.bosses),
    "longest run (s)": lambda level: round(level.longest_run()),
}


def levels_table(playthroughs):
    """A cell holds one figure for each seed."""
    rows = [[same_level[0].number, *(" / ".join(str(measure(level)) for level in same_level)
                                     for measure in LEVEL_COLUMNS.values())]
            for same_level in zip(*playthroughs)]
    return table(["level", *LEVEL_COLUMNS], rows)


def totals_table(seeds, playthroughs):
    def row(seed, levels):
        road = sum(run.seconds for level in levels for run in level.runs)
        bosses = sum(run.seconds for level in levels for run in level.boss_runs())
        total = sum(level.seconds for level in levels)
        return [seed, len(levels), *(f"{seconds / 3600:.2f}" for seconds in (total, road, bosses, total - road - bosses))]

    return table(["seed", "levels", "hours", "on the road", "against bosses", "in menus"],
                 [row(seed, levels[:CAMPAIGN_LEVELS]) for seed, levels in zip(seeds, playthroughs)])


def weapons_table(shares):
    numbers = sorted({number for by_level in shares.values() for number in by_level})
    return table(["weapon", *(f"level {number}" for number in numbers)],
                 [[weapon, *(f"{by_level[number]:.0%}" if number in by_level else "" for number in numbers)]
                  for weapon, by_level in shares.items()])
