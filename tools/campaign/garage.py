"""Spends the run gold on the preparation screen."""

from collections import namedtuple

from game import GameError

# How much the player wants each kind of purchase. It saves up for whichever gives the most for its price.
NEW_WEAPON, STAGE_UP, WEAPON_STEP, BOX_LEVEL, ENERGY_LEVEL = 6, 3.5, 1, 1.2, 1.2
UPPER_BOX_DISCOUNT = 0.8  # for each box below it, as monsters bite from the bottom up

# For each box from the bottom, which of the level's weapons it gets, counted from the shortest range.
LOADOUT = [0, 2, 1, 2, 1, 2]

# Buffs by their pictures, best first.
BUFF_TASTE = ["rapid", "damage", "burn", "freeze", "stun", "saws", "cooldown", "duration", "range", "energy", "slow",
              "knockback"]

Purchase = namedtuple("Purchase", "button price wish down_payment", defaults=[None])


class Garage:
    def __init__(self, game, loadout=None):
        """`loadout` lists a weapon id for every box to buy; without it the player mixes what the level offers."""
        self.game = game
        self.loadout = loadout
        self.weapons, self.offers = game.table("weapon"), game.table("levelweapon")
        self.steps, self.stage_ups = game.table("weaponup"), game.table("weaponupmax")
        self.box_levels, self.energy_levels = game.table("box"), game.table("energy")
        constants = game.table("discrete")
        self.box_price = constants[3]["data1"][0]
        self.steps_in_stage, _, self.last_stage = constants[2]["data1"]

    def spend(self, mode):
        """Returns the wagon as the save then holds it."""
        wagon = self.game.record("levelData" + mode)
        while best := max(self._purchases(wagon), key=lambda purchase: purchase.wish / purchase.price, default=None):
            if wagon["gold"] < (best.down_payment or best.price):
                break
            self.game.tap(best.button)
            self._choose_buff()
            before, wagon = wagon, self.game.record("levelData" + mode)
            if wagon["gold"] == before["gold"]:
                raise GameError(f"{best.button} sold nothing")
        return wagon

    def offer(self, level):
        return self.offers[(level - 1) % len(self.offers) + 1]["weapons"]

    def _purchases(self, wagon):
        offer, boxes = self.offer(wagon["levelId"]), wagon["boxSaveDatas"]
        by_range = sorted(offer, key=lambda id: self.weapons[id]["shootRangeMax"])
        loadout = self.loadout or [by_range[rank] for rank in LOADOUT]

        for index, (box, id) in enumerate(zip(boxes, loadout)):
            bubble = f"@BoxItemUI[{index}]"
            if not box["weaponSaveData"]:
                yield Purchase(f"{bubble}/Btn[{offer.index(id)}]", self.weapons[id]["price"], NEW_WEAPON)
                continue
            yield from self._weapon_upgrade(bubble, box["weaponSaveData"])
            if price := self.box_levels[box["lv"]]["upDatas"]:
                yield Purchase(f"{bubble}/BoxInfoImg", price, BOX_LEVEL * UPPER_BOX_DISCOUNT**index)

        if len(boxes) < len(loadout) and all(box["weaponSaveData"] for box in boxes):
            armed_price = self.box_price + self.weapons[loadout[len(boxes)]]["price"]
            yield Purchase("BuyBoxBtn", armed_price, NEW_WEAPON + BOX_LEVEL, down_payment=self.box_price)
        if boxes and (price := self.energy_levels[wagon["energyLv"]]["upDatas"]):
            yield Purchase("UpEnergyBtn", price, ENERGY_LEVEL)

    def _weapon_upgrade(self, bubble, weapon):
        row = self.weapons[weapon["id"]]["weaponAttack"] + (weapon["stage"] - 1) * self.steps_in_stage + weapon["lv"]
        if weapon["lv"] < self.steps_in_stage:
            yield Purchase(f"{bubble}/WeaponLvBtn", self.steps[row]["upDatas"], WEAPON_STEP)
        elif weapon["stage"] < self.last_stage:
            yield Purchase(f"{bubble}/WeaponStageBtn", self.stage_ups[self.steps[row - 1]["levelMax"]]["upDatas"], STAGE_UP)

    def _choose_buff(self):
        def rank(card):
            return BUFF_TASTE.index(self.game.find(f"{card}/Icon")[0]["sprite"].rpartition("buff_")[2])

        if self.game.find("Panel_WeaponSkillSelect"):
            self.game.tap(min(["SkillBtn1", "SkillBtn2"], key=rank) + "/ChooseBtn")
