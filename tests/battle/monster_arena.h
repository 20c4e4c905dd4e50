/*
 * Builds the stage for monster tests: Open restarts the game, loads the buffs and lays the road
 * with a target on it, and Send then brings monsters from the pool against that target. Table rows
 * are pinned before Open, and Send needs Open for its target.
 */
#pragma once

#include "battle/buffs/buff_load_helper.h"
#include "battle/core/hurt_mono.h"
#include "battle/monsters/monster_mgr.h"
#include "engine/physics/physics.h"
#include "engine/tasks/routine.h"
#include "support/saved_game.h"

/// Something to hit, which counts the hits.
class Dummy final : public HurtMono {
public:
    int hits = 0;
    int deaths = 0;

    static Dummy* Place(Vector2 position, HurtEnum side = HurtEnum::Player, Vector2 size = {1.7f, 1.5f})
    {
        Node* node = Node::Create("dummy");
        // Kept inactive until layer, place, collider and Dummy are set, so that nothing wakes up
        // half built.
        node->SetActive(false);
        node->SetLayer(Layers::Named("Player"));
        node->SetPosition(position);
        node->Add<BoxCollider>()->size = size;
        Dummy* dummy = node->Add<Dummy>();
        node->SetActive(true);
        dummy->selfHurtEnum = side;
        dummy->maxLife = 100'000;
        // Comes after maxLife, so that the life starts from the new maximum.
        dummy->Refresh();
        return dummy;
    }

private:
    void OnHurtMonoInit() override {}
    void OnHurtMonoRefresh() override {}
    void OnHurtMonoRun() override {}
    void OnHurtMonoStop() override {}
    void OnHurt(const Damage&) override { ++hits; }
    void OnDead() override { ++deaths; }
};

/// One lane of road with a target at x = 0, and the shipped monsters and buffs.
struct MonsterArena : SavedGame {
    static constexpr int kImp = 1;
    static constexpr int kToadking = 101;

    Dummy* rider = nullptr;

    void Open()
    {
        Restart();
        StartRoutine(nullptr, BuffLoadHelper::Instance().InitData());
        Spawn(
            R"({"layer": "LaneMid", "position": [0, -1], "components": {"BoxCollider": {"size": [400, 2]}}})");
        // Half of its height of 1.5, so it stands right on the road at y = 0.
        rider = Dummy::Place({0, 0.75f});
        Step(5);
    }

    MonsterBase* Send(int id, Vector2 position)
    {
        // The id must be a known one, as the result is used at once. A monster put away earlier
        // may come back here.
        MonsterBase* monster = MonsterMgr::Instance().GetMonster(id);
        monster->node->SetPosition(position);
        monster->SetLayer(id < kToadking ? "LaneMid" : "Boss");
        monster->SetTarget(rider);
        return monster;
    }

    /// How far it comes towards the target in that time.
    float Advance(const MonsterBase* monster, float seconds)
    {
        const float start = monster->node->Position().x;
        StepSeconds(seconds);
        // Positive for a move towards smaller x, so it suits monsters to the right of the target;
        // backing off gives a negative number.
        return start - monster->node->Position().x;
    }

    void TearDown() override { EXPECT_THAT(Log::Errors(), testing::IsEmpty()); }
};
