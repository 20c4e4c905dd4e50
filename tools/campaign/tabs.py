"""What lasts beyond a level: summons, equipment and the weapons' permanent levels."""

from road import close_rewards, tap_away

SLOTS = ["Gun", "Armor", "Grenade", "Cap"]


def open_tab(game, name):
    game.tap(f"Panel_Welcome/{name}Tab")


def follow_red_dots(game, favourite_weapons):
    """Visits every tab that calls, and returns to the battle tab."""
    if game.find("ShopRed"):
        _summon(game)
    if game.find("HeroRed"):
        _equip(game)
    if game.find("WeaponRed") and game.record("levelDataBoss")["levelId"] > 1:
        _raise_weapons(game, favourite_weapons)
    open_tab(game, "Battle")


def _summon(game):
    open_tab(game, "Shop")
    while button := next(filter(game.can_tap, ["Summon/TenBtn", "Summon/OneBtn"]), None):
        game.tap(button)
        game.wait(1)
        tap_away(game)


def _equip(game):
    open_tab(game, "Equip")
    game.tap("EquipBestBtn")
    game.tap("ResolveBtn")
    close_rewards(game)
    # A level at a time, so that the crowns are shared among the slots.
    while slots := [slot for slot in SLOTS if game.find(f"{slot}Slot/Can")]:
        game.tap(min(slots, key=lambda slot: int(game.find(f"{slot}Slot/LvTxt")[0]["text"].removeprefix("Lv."))) + "Slot")
        game.tap("UpLvBtn")
        tap_away(game)


def _raise_weapons(game, favourites):
    open_tab(game, "Weapon")
    buttons = [f"@WeaponMainItemUI[{id - 1}]/UpBtn" for id in favourites]
    while affordable := list(filter(game.can_tap, buttons)):
        game.tap(affordable[0])
        buttons.append(buttons.pop(buttons.index(affordable[0])))
