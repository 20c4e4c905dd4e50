/*
 * Keeps a battle going for as long as a caller steps it, with the number of living monsters held
 * near a chosen count. The constructor boots, starts a run, stops the regular spawning, raises the
 * lives and sends the first monsters; Step then sends at most one new monster a frame. The living
 * are counted by callbacks on the monsters' deaths, which hold a pointer to this object, so it
 * must outlive those monsters and stay at its address.
 */
#pragma once

#include "battle/car/box_hurt.h"
#include "battle/car/car.h"
#include "battle/car/player.h"
#include "battle/driver/main_game_logic.h"
#include "battle/monsters/monster_base.h"
#include "battle/monsters/monster_creater.h"
#include "battle/monsters/wave_stronghold.h"
#include "playtest/playtest.h"
#include "support/seeded_records.h"

#include <array>

/// A run that never ends: all six weapons fire into a pile of walkers at the car, and whoever dies is
/// replaced.
class CrowdedFight {
public:
    /// Boots the game, and plays until the pile has formed.
    CrowdedFight(Playtest& game, int monsterCount) : game(game), monsterCount(monsterCount)
    {
        game.Put("levelDataCommon", Seeded::ArmedLevel(1, {1, 2, 3, 4, 5, 6}));
        game.Boot();
        game.Tap("Panel_MenuBattle/StartBtn");
        logic = MainGameLogic::NowMainGameLogic;
        logic->monsterCreater->Stop();
        for (HurtMono* part : logic->car->node->GetAllInTree<HurtMono>())
            part->life = part->maxLife = kEndlessLife;
        logic->player->life = logic->player->maxLife = kEndlessLife;
        logic->monsterCreater->nowWaveStronghold->SetLife(kEndlessLife);

        for (int i = 0; i < monsterCount; ++i) {
            // Three monsters share a place, and places fill a column of eight before the next
            // begins: monster 25 gets place 8, which is column 1, row 0.
            const int place = i / kLanes;
            Send(Vector2{3, 1} + kSpacing * Vector2(place / kRows, place % kRows));
        }
        Step(kSettlingSeconds * game.options.fps);
    }

    void Step(int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame) {
            if (alive < monsterCount)
                Send(kDropPoint);
            game.Step();
        }
        if (!logic->car->isRun)
            throw std::runtime_error("the fight is over");
    }

    int MonstersAlive() const { return alive; }

private:
    static constexpr int kEndlessLife = 1'000'000'000;
    static constexpr int kSettlingSeconds = 10;
    static constexpr int kLanes = 3, kRows = 8;
    static constexpr Vector2 kSpacing{1.2f, 1.6f};
    static constexpr Vector2 kDropPoint{8, 16};
    /// Imps, with a skitter, a bruiser and a shellback among them.
    static constexpr std::array kKinds{1, 1, 2, 1, 1, 3, 1, 1, 2, 4};

    void Send(Vector2 fromCar)
    {
        // The index counts on through replacements and wraps after ten, so the mix holds however
        // long the fight lasts.
        MonsterBase* monster = logic->monsterCreater->Spawn(kKinds[sent++ % kKinds.size()]);
        monster->node->SetPosition(logic->carPos() + fromCar);
        monster->onDead.Add([this](MonsterBase*) { --alive; });
        ++alive;
    }

    Playtest& game;
    Ref<MainGameLogic> logic;
    int monsterCount;
    int alive = 0;
    size_t sent = 0;
};
