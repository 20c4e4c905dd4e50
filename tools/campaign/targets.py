"""What a well-balanced campaign looks like. Each check yields a sentence for every target that is missed."""

CAMPAIGN_LEVELS = 10
FIRST_LEVEL_RUNS, MOST_RUNS = range(3, 7), 15
FIRST_BOSS_TRIES = range(2, 6)
LONGEST_RUN_MINUTES = 4
CAMPAIGN_HOURS = (2, 5)
WEAPON_FACTOR = 2


def missed_in_playthrough(levels):
    """Dead ends and errors need no check here: they stop the player."""
    yield from _opening(levels[0])
    for level in levels:
        if len(level.runs) > MOST_RUNS:
            yield f"level {level.number} takes {len(level.runs)} runs"
        if level.longest_run() > LONGEST_RUN_MINUTES * 60:
            yield f"a run of level {level.number} lasts {level.longest_run():.0f} s"
    if len(levels) >= CAMPAIGN_LEVELS:
        hours = sum(level.seconds for level in levels[:CAMPAIGN_LEVELS]) / 3600
        if not CAMPAIGN_HOURS[0] <= hours <= CAMPAIGN_HOURS[1]:
            yield f"the campaign takes {hours:.1f} hours"
        yield from _unused_tabs(levels[-1].save)


def _opening(level):
    if len(level.runs) not in FIRST_LEVEL_RUNS:
        yield f"level 1 takes {len(level.runs)} runs"
        return
    after_first, after_second = (wagon["boxSaveDatas"] for wagon in level.wagons[1:3])
    if not after_first:
        yield "the first run does not earn a box"
    if not any(box["weaponSaveData"] for box in after_second):
        yield "the second run does not earn a weapon"
    _, tries = level.bosses[0]
    if len(tries) not in FIRST_BOSS_TRIES:
        yield f"the first boss takes {len(tries)} tries"


def _unused_tabs(save):
    traces = {
        "shop": save["shopData"]["shopSummonSaveData"]["lv"] > 1,
        "equipment": any(slot["lv"] for slot in save["equipData"]["playerEquipDic"].values()),
        "weapon": any(weapon["lv"] for weapon in save["weaponMainData"]["dic"].values()),
        "boss": save["levelDataBoss"]["levelId"] > 1,
    }
    yield from (f"the {tab} tab is never used" for tab, is_used in traces.items() if not is_used)


def weapon_shares(playthroughs):
    """For each weapon and level: its score in the trials of all seeds, as a share of that level's best."""
    shares = {}
    for same_level in zip(*playthroughs):
        scores = {weapon: sum(level.trials[weapon] for level in same_level) for weapon in same_level[0].trials}
        for weapon, score in scores.items():
            shares.setdefault(weapon, {})[same_level[0].number] = score / max(scores.values())
    return dict(sorted(shares.items()))


def missed_by_weapons(shares):
    for weapon, by_level in shares.items():
        if max(by_level.values()) < 1 / WEAPON_FACTOR:
            yield f"{weapon} is never within a factor of {WEAPON_FACTOR} of the best"
        if min(by_level.values()) == 1:
            yield f"{weapon} is always the best"
