"""Drives one run. The guns aim themselves; the player spends the energy."""

from collections import namedtuple

from game import GameError

GLANCE_SECONDS = 0.5
PATIENCE_SECONDS = 600
REACH = 8  # units: a skill or grenade is kept until something is this near
SPARE_ENERGY = 20  # beyond this, grenades are thrown out of turn
GRENADE = "grenadeLoader"

Run = namedtuple("Run", "won seconds gold distance")


def drive(game):
    """From the preparation screen to the menu that follows the result."""
    start, purse = game.seconds(), _purse(game)
    game.tap("Panel_MenuBattle/StartBtn")
    turn, distance = 0, 0
    while not (result := _result(game)):
        if game.seconds() - start > PATIENCE_SECONDS:
            raise GameError("the run does not end")
        rider = game.find("@Player")[0]["world"][0]
        distance = max(distance, rider)
        if _has_target(game, rider):
            turn += _spend_energy(game, turn)
        game.wait(GLANCE_SECONDS)
    seconds = game.seconds() - start
    return Run(result != "Panel_GameFail", seconds, _collect(game, result, purse), distance)


def close_rewards(game):
    while game.find("Panel_Reward"):
        tap_away(game)


def tap_away(game):
    """Closes a popup by the screen's left edge, which no card covers."""
    game.do("touch down 10 1000")
    game.do("touch up 10 1000")
    game.wait(1)


def _result(game):
    return next(filter(game.find, ["Panel_GameFail", "Panel_GameWin", "Panel_Reward"]), None)


def _has_target(game, rider):
    targets = game.find("@MonsterBase") + game.find("@WaveStronghold")
    return any(0 < target["world"][0] - rider < REACH for target in targets)


def _spend_energy(game, turn):
    """Uses the grenade and the skills in turn, so that the cheapest does not starve the rest."""
    costs = game.find("@SingleSkillLoader/txt_EnergyNeed")
    buttons = [GRENADE] + [f"@SingleSkillLoader[{index}]" for index, cost in enumerate(costs) if cost["text"] != "0"]
    button = buttons[turn % len(buttons)]
    if not game.find(button + ("/img_UseableMask" if button == GRENADE else "/Image_Gray")):
        game.tap(button + "/btn_Use")
        return True
    if int(game.find("txt_EnergyPercent")[0]["text"]) > SPARE_ENERGY:
        game.tap(GRENADE + "/btn_Use")
    return False


def _purse(game):
    return sum(game.record("levelData" + mode)["gold"] for mode in ("Common", "Boss"))


def _collect(game, result, before):
    """Returns the run's gold: banked to the coin if lost, as its window rounds it if won."""
    game.wait(1)
    gold = 0
    if result == "Panel_GameFail":
        game.tap("Panel_GameFail/btn_Close")
        game.wait(2)
        gold = _purse(game) - before
    elif result == "Panel_GameWin":
        gold = _number(game.find("Panel_GameWin/txt_Gold")[0]["text"])
        game.tap("Panel_GameWin/SureBtn")
    close_rewards(game)
    return gold


def _number(text):
    """Reads "950", "1.2K" and "3M"."""
    return round(float(text.rstrip("KkMm")) * {"K": 1e3, "M": 1e6}.get(text[-1].upper(), 1))
