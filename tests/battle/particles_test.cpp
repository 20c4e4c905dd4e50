/*
 * Fills the shared particle pool through a routine and checks that effects return by themselves
 * and that one broken template spoils only its own effect. Tests call Load first, which steps the
 * engine until the pool is ready, and then take effects by name. The fixture's destructor clears
 * the error log, so expected errors do not outlive a test.
 */
#include "battle/effects/particle_manager.h"
#include "engine/tasks/routine.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

struct ParticlesTest : Test, TestEngine {
    ~ParticlesTest() override { Log::ClearErrors(); }

    CommonParticleWarehouse& Load()
    {
        ParticleManager& particles = ParticleManager::Instance();
        const Routine loading =
            StartRoutine(nullptr, particles.commonParticleWarehouse.InitSet(particles.node));
        while (loading.IsRunning())
            Step();
        return particles.commonParticleWarehouse;
    }

    // The set merges repeated pointers, so a size equal to the count proves that no effect was
    // handed out twice.
    static std::set<SimpleParticle*> Take(CommonParticleWarehouse& warehouse, int count)
    {
        std::set<SimpleParticle*> taken;
        for (int i = 0; i < count; ++i)
            taken.insert(warehouse.GetParticle("CityBoom"));
        return taken;
    }
};

TEST_F(ParticlesTest, AnEffectReturnsByItselfAndIsHandedOutAgain)
{
    CommonParticleWarehouse& warehouse = Load();
    const std::set<SimpleParticle*> taken = Take(warehouse, 3);
    ASSERT_THAT(taken, AllOf(SizeIs(3), Not(Contains(nullptr))));
    for (const SimpleParticle* effect : taken) {
        EXPECT_TRUE(effect->node->IsActive());
        EXPECT_EQ(effect->key, "CityBoom");
    }
    StepSeconds(5);
    for (const SimpleParticle* effect : taken) {
        EXPECT_FALSE(effect->node->IsActive()) << "it never stopped or never went home";
        EXPECT_EQ(effect->node->Parent()->name, "CityBoom");
    }
    // Equal sets mean that the pool reused the same three objects instead of making new ones.
    EXPECT_EQ(Take(warehouse, 3), taken);
    EXPECT_THAT(Log::Errors(), IsEmpty());
}

TEST_F(ParticlesTest, AMissingEffectIsReportedOnceAndLeavesTheOthers)
{
    AddResource("Prefabs/Particles/CityBoom.json", "{}");
    CommonParticleWarehouse& warehouse = Load();
    EXPECT_EQ(warehouse.GetParticle("CityBoom"), nullptr);
    EXPECT_NE(warehouse.GetParticle("HitSpark"), nullptr);
    // Loading reports the first error, and asking for the effect reports the second.
    EXPECT_THAT(
        Log::Errors(),
        ElementsAre(
            "没有此粒子或者没有SimpleParticle脚本Prefabs/Particles/CityBoom: "
            "lb_particleconfig, row CityBoom: the template Prefabs/Particles/CityBoom is missing or unfit",
            "没有CityBoom此粒子或者没有SimpleParticle脚本"));
}

} // namespace
