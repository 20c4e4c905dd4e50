/*
 * Sets up a road, a camera and the shared managers so that a weapon can be tried without a whole
 * battle. Mount builds a running weapon from a template and its table row, and Stand puts up
 * targets that join the crowd in which weapons look. What came of it is read from the targets'
 * hits and from the bullets, effects and sounds still present. The managers are shared instances,
 * and logged errors fail the test at its end.
 */
#pragma once

#include "battle/buffs/weapon_buff_load_helper.h"
#include "battle/effects/particle_manager.h"
#include "battle/monsters/monster_mgr.h"
#include "battle/projectiles/bullet_mgr.h"
#include "battle/weapons/weapon_base.h"
#include "data/tables/table_config_ctr.h"
#include "engine/tasks/routine.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

/// A target that stands still and notes its hits.
class Scarecrow final : public Component, public IHurt {
public:
    HurtEnum side = HurtEnum::Monster;
    // Kill clears it, which takes the target out of the weapons' choice but leaves it in place;
    // hits still get noted.
    bool isStanding = true;
    /// Where it is aimed at, when not its own place.
    Node* aim = nullptr;
    // The damage of each hit in order of arrival, so its size is the number of hits.
    std::vector<int> hits;
    Callback<> onHit;

    HurtEnum type() const override { return side; }
    void Kill() override { isStanding = false; }
    // Left empty because this target has no life to lose.
    void SetHealth(int) override {}
    bool IsCanBeTarget() const override { return isStanding; }
    Node* GetHurtTrans() const override { return aim ? aim : node; }

    void Hurt(const Damage& damage) override
    {
        hits.push_back(damage.damage);
        onHit();
    }
};

/// The shipped weapons on an empty road, seen as the battle's camera sees it.
struct FiringRange : testing::Test, TestEngine {
    // The values are the row ids in the weapon table, from 1 to 6, so the order must follow the
    // table.
    enum WeaponId { kMachineGun = 1, kFlamethrower, kChainsaw, kRocket, kFrostSprayer, kCannon };
    static constexpr Vector2 kFirstBox{0, 2.13f};
    static constexpr Vector2 kTopBox{0, 9.93f};

    FiringRange()
    {
        Spawn(R"({"tag": "MainCamera", "position": [3.7, 4.67], "components": {"Camera": {}}})");
        // Centred at -1 and 2 high, so the road's surface lies at y = 0.
        Spawn(
            R"({"layer": "Ground", "position": [0, -1], "components": {"BoxCollider": {"size": [99, 2]}}})");
    }

    void SetUp() override
    {
        // Both loads are waited for, so a test body starts with effects and buffs ready.
        ParticleManager& particles = ParticleManager::Instance();
        Finish(particles.commonParticleWarehouse.InitSet(particles.node));
        Finish(WeaponBuffLoadHelper::Instance().InitData());
    }

    // A test that provokes an error has to clear the log before it ends.
    void TearDown() override { EXPECT_EQ(Log::Errors(), std::vector<std::string>{}); }

    void Finish(Task<> task)
    {
        // Steps the engine until the task is through, so a task that never ends would keep the
        // test here for good.
        for (const Routine routine = StartRoutine(nullptr, std::move(task)); routine.IsRunning();)
            Step();
    }

    static WeaponBaseData DataOf(int id, int attack = 100, int stage = 1)
    {
        const cfg::WeaponData& row = DesignTables().LB_WeaponConfig[id];
        // The values are matched by position, so their order must stay that of the members of
        // WeaponBaseData. Attack and stage come from the caller, the rest mostly from the table.
        return {id,
                stage,
                attack,
                0,
                row.Consume,
                row.ShootSpeed,
                row.ShootDuration,
                row.ShootCooldown,
                row.ShootRangeMax,
                row.SkillDataId,
                {*row.AudioShoot.Name, 1},
                {*row.AudioSkill.Name, 1},
                row.ButtleId};
    }

    static WeaponBase& Mount(const std::string& path, const WeaponBaseData& data, Vector2 position,
                             const std::vector<int>& buffs = {})
    {
        WeaponBase& weapon = *Instantiate(Resources::Template(path))->Get<WeaponBase>();
        // The weapon is placed before it is initialised, and gets its data and buffs before it
        // runs.
        weapon.node->SetPosition(position);
        weapon.Init();
        weapon.Equip(data, buffs);
        weapon.Run();
        return weapon;
    }

    /// It runs, with an attack of 100.
    static WeaponBase& Mount(int id, const std::vector<int>& buffs = {}, Vector2 position = kFirstBox)
    {
        return Mount("Prefabs/Weapons/" + DesignTables().LB_WeaponConfig[id].Name, DataOf(id), position,
                     buffs);
    }

    Scarecrow& Stand(Vector2 center, Vector2 size = {1, 1})
    {
        // Doubled braces are literal ones for fmt; the single pairs take the centre and the size.
        Node* node = Spawn(fmt::format(R"({{"layer": "LaneMid", "position": [{}, {}], "components": {{
            "RigidBody": {{"type": "Static"}}, "BoxCollider": {{"size": [{}, {}]}}}}}})",
                                       center.x, center.y, size.x, size.y));
        // The weapons look for their targets among the crowd.
        Scarecrow& scarecrow = *node->Add<Scarecrow>();
        MonsterMgr::Instance().Crowd().Join(scarecrow, scarecrow, *node->Get<Collider>());
        return scarecrow;
    }

    /// The first buff of that class that the weapon is offered.
    static int BuffOf(int weaponId, std::string_view name)
    {
        for (const cfg::WeaponBuffData& row : DesignTables().LB_WeaponBuffConfig.DataList())
            if (row.Weaponid == weaponId && row.Name == name)
                return row.Id;
        // An unknown name stops the test here, so that it can't go on with a weapon that lacks its
        // buff.
        throw std::out_of_range(std::string(name));
    }

    static std::vector<BulletBase*> Flying()
    {
        return BulletMgr::Instance().node->GetAllInTree<BulletBase>();
    }
    static size_t EffectsPlaying()
    {
        return ParticleManager::Instance().node->GetAllInTree<SimpleParticle>().size();
    }

    bool IsSounding(std::string_view clip) const
    {
        // Part of the file name is enough for a match, and a sound counts as long as it isn't
        // marked as stopped.
        return std::ranges::any_of(audio.played, [&](const FakeAudio::Played& sound) {
            return !sound.isStopped && sound.file.find(clip) != std::string::npos;
        });
    }
};
