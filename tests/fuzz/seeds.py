"""seeds.py RESOURCES OUT: cuts the fuzzers' first inputs from the baked content.

Each fuzzer gets a folder OUT/<name>/ of inputs and a dictionary OUT/<name>.dict of the words in them.
"""

import json
import re
import shutil
import struct
import sys
from pathlib import Path

ROWS = 2


def _compact(value):
    return json.dumps(value, separators=(",", ":")).encode()


def _documents(resources, *folders):
    for folder in folders:
        for file in sorted((resources / folder).rglob("*.json")):
            yield file.stem, json.loads(file.read_bytes())


def tables(resources):
    return [_compact({name: rows[:ROWS]}) for name, rows in _documents(resources, "Config/output_json")]


def language(resources):
    table = (resources / "Config.bytes").read_bytes()

    def after_text(at):
        return at + 4 + struct.unpack_from("<i", table, at)[0]

    end = after_text(after_text(after_text(0) + 4))
    for _ in range(ROWS):
        end = after_text(end + 4)
    return [table[:end]]


def templates(resources):
    return [_compact(tree) for _, tree in _documents(resources, "Prefabs", "UIPrefabs", "Scenes")]


def skeletons(resources):
    return [_compact(skeleton) for _, skeleton in _documents(resources, "Skeletons")]


def saves(resources):
    rows = dict(_documents(resources, "Config/output_json"))
    weapon, buff, piece, reward, item = (
        rows[f"lb_{name}config"][0]["id"] for name in ("weapon", "weaponbuff", "equip", "normalreward", "item"))
    date = "2026-01-01T09:30:00"
    level = {
        "gold": 50, "levelId": 2, "levelEnum": 0, "energyLv": 1, "goldAD": 30, "goldADTime": date,
        "boxSaveDatas": [{"lv": 2, "weaponSaveData": {"id": weapon, "lv": 1, "stage": 2}},
                         {"lv": 1, "weaponSaveData": None}],
        "weaponBuffChoose": {weapon: [{"id": buff, "stage": 2}, {"id": -1, "stage": 3}]},
    }
    save = {
        "levelDataCommon": level,
        "levelDataBoss": level,
        "weaponMainData": {"dic": {weapon: {"id": weapon, "lv": 3}}},
        "tokenData": {"dic": {1: {"id": 1, "num": 100}}},
        "itemData": {"dic": {item: {"id": item, "num": 4}}},
        "equipData": {"playerEquipDic": {1: {"lv": 2, "equipItemSaveData": {"userId": "a", "id": piece}}},
                      "equipList": [{"userId": "b", "id": piece}]},
        "shopData": {"shopSummonSaveData": {"lv": 2, "count": 5}},
        "playerData": {"loginTime": date, "equipDraws": {"count": 1, "dateTime": date},
                       "gemDraws": {"count": 2, "dateTime": date},
                       "levelProcess_Normal": {"process": 1, "rewards": [reward]},
                       "levelProcess_Boss": {"damage": 70}},
    }
    return [_compact(save), *(_compact({key: form}) for key, record in save.items()
                              for form in (record, json.dumps(record)))]


def main(resources, out):
    for cut in (tables, language, templates, skeletons, saves):
        folder = out / cut.__name__
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
        inputs = cut(resources)
        for number, data in enumerate(inputs):
            (folder / str(number)).write_bytes(data)
        words = {b'"TT"', *re.findall(rb'"[\w/#-]{1,60}"', b"".join(inputs))}
        folder.with_suffix(".dict").write_bytes(b"\n".join(sorted(words)) + b"\n")


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
