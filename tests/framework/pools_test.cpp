/*
 * Checks the object pools: the battle's typed pools, the scene object pools behind PoolHelper, the
 * pools whose templates set their own limits, and the pool of lists. Copies are told apart by
 * address, so taking again after giving back shows both the order of reuse and whether a copy was
 * stored twice. Pebble counts the set-up calls it gets and can run a hook while it is being
 * disabled, which lets a test interfere in the middle of a recycle. The allocation counter shows
 * that a pool in steady use needs no new memory.
 */
#include "framework/allocation_count.h"
#include "framework/core/pools/cs_object_pool.h"
#include "framework/core/pools/id_name_obj_pool.h"
#include "framework/core/pools/obj_pool_manager.h"
#include "framework/core/pools/pool_helper.h"
#include "framework/core/pools/pool_manager.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

struct Pebble : Component, IObjInit, IObjReGet {
    int inits = 0, reGets = 0;
    Callback<> onDisabled;

    void Init() override { ++inits; }
    void ObjReGet() override { ++reGets; }
    // The hook is taken out before it is called, so it runs once even if it gives the same copy
    // back again.
    void Disabled() override { std::exchange(onDisabled, nullptr)(); }
    void Update() override {}
};
REGISTER_COMPONENT(Pebble);

// Its limits pull against each other: the pool would grow by 5 at a time, but may hold no more
// than 1, and the maximum has to win.
struct LonePebble : Component, IPoolObject {
    bool isOut = false;

    int PreInitCountInPool() const override { return 0; }
    int IncreaseCountInPool() const override { return 5; }
    int MaxCountInPool() const override { return 1; }
    void OnSpawn() override { isOut = true; }
    void OnUnspawn() override { isOut = false; }
    Node* GetNode() const override { return node; }
};
REGISTER_COMPONENT(LonePebble);

struct PoolsTest : Test, TestEngine {
    Node* parent = Node::Create("parent");
    Pebble* original = Node::Create("Pebble")->Add<Pebble>();
    // A count of 0 means no copies in advance, so the first GetObj has to make one.
    GObjPool_WithPopList<Pebble> pool{parent, original, 0};
};

TEST_F(PoolsTest, SetsACopyUpOnceAndBringsItHome)
{
    Pebble* copy = pool.GetObj();
    EXPECT_TRUE(copy->IsLive());
    // A fresh copy gets Init alone; ObjReGet is kept for copies that come out again.
    EXPECT_EQ(copy->reGets, 0);

    // Taken out of the pool's parent on purpose, to show that recycling puts it back there.
    copy->node->SetParent(nullptr);
    pool.RecycleObj(copy);
    EXPECT_FALSE(copy->IsLive());
    EXPECT_EQ(copy->node->Parent(), parent);

    EXPECT_EQ(pool.GetObj(), copy);
    EXPECT_EQ(copy->inits, 1);
    EXPECT_EQ(copy->reGets, 1);
}

TEST_F(PoolsTest, NeverHandsOutThePrototypeOrOneCopyTwice)
{
    Pebble* copy = pool.GetObj();
    // Gives the copy back a second time from inside its own recycle, before the first call has
    // returned.
    copy->onDisabled = [&] { pool.RecycleObj(copy); };
    pool.RecycleObj(copy);
    pool.RecycleObj(copy);
    pool.RecycleObj(pool.GetPrototype());
    EXPECT_EQ(pool.GetObj(), copy);
    // Had one of the repeated calls stored the copy again, or had the prototype got in, this
    // second take would return one of them.
    EXPECT_THAT(pool.GetObj(), Not(AnyOf(copy, pool.GetPrototype())));
}

TEST_F(PoolsTest, TakesEverythingBackLastFirstEvenWhileTheListChanges)
{
    Pebble *a = pool.GetObj(), *b = pool.GetObj(), *c = pool.GetObj();
    // The walk begins with c, the last one taken, and this hook pulls a out of the list under it.
    c->onDisabled = [&] { pool.RecycleObj(a); };
    pool.RecycleOutlist();
    EXPECT_THAT(pool.GetOutlist(), IsEmpty());
    // Newest first, so the order of return was a, c, b: a went home from within c's recycle, ahead
    // of c itself.
    for (Pebble* expected : {b, c, a})
        EXPECT_EQ(pool.GetObj(), expected);
}

TEST_F(PoolsTest, AllocatesNothingOnceWarm)
{
    ID_Name_ObjPool<Pebble> pools;
    // A name beyond the small string buffer would make any temporary std::string allocate, and so
    // show up in the count.
    pools.Add(1, "a name too long for a small string", original, parent, 2);
    const auto allocationsOfARound = [&] {
        const size_t before = AllocationCount();
        Pebble* first = pools.GetFromID(1);
        for (int i = 0; i < 20; ++i)
            pools.GetFromName("a name too long for a small string");
        Node* cell = PoolHelper::Pop(original->node);
        const size_t taking = AllocationCount() - before;
        // The frame's own work lies between the two measured spans and is not counted.
        Step();
        const size_t midway = AllocationCount();
        pools.Recycle(first, 1);
        pools.RecycleAll();
        PoolHelper::Push(cell);
        const size_t givingBack = AllocationCount() - midway;
        Step();
        return taking + givingBack;
    };
    // The first round needs 21 copies where 2 were made in advance, so it must allocate. It also
    // proves that the counter sees the pools at all; without it the 0 below could mean nothing.
    EXPECT_GT(allocationsOfARound(), 0u);
    EXPECT_EQ(allocationsOfARound(), 0u);
    EXPECT_THROW(pools.GetFromID(2), std::out_of_range);
    // The number alone is enough for a clash; the new name does not help.
    EXPECT_THROW(pools.Add(1, "other", original, parent, 0), std::invalid_argument);
}

TEST_F(PoolsTest, ACopyFindsItsPoolByItsName)
{
    EXPECT_FALSE(PoolHelper::Push(parent));
    // Turning down a node that belongs to no pool must not bring the manager into being.
    EXPECT_EQ(ObjPoolManager::InstanceNotAutoCreate(), nullptr);

    Node *a = PoolHelper::Pop(original->node), *b = PoolHelper::Pop(original->node);
    EXPECT_TRUE(PoolHelper::Push(a));
    EXPECT_FALSE(PoolHelper::Push(a));
    b->name = "renamed";
    EXPECT_FALSE(PoolHelper::Push(b));
    // The renamed copy is no longer found by its own name, but it goes home when the pool's name
    // is given.
    EXPECT_TRUE(ObjPoolManager::Instance().PutBack(b, "Pebble"));
    EXPECT_EQ(b->Parent()->name, "pool_Pebble");
    // a was pushed before b, and the copy that has rested longest comes out first.
    EXPECT_EQ(PoolHelper::Pop(original->node), a);
}

/// The menus lay cells out in the order they come, and a weapon of the box stack takes the copy that has
/// rested longest; the battle's pools take the one last given back.
TEST_F(PoolsTest, SceneObjectPoolsHandOutTheOldestCopyAndTheBattlesTheNewest)
{
    Pebble *a = pool.GetObj(), *b = pool.GetObj(), *c = pool.GetObj();
    for (Pebble* copy : {b, a, c})
        pool.RecycleObj(copy);
    // The exact reverse of the order in which they were given back.
    for (Pebble* expected : {c, a, b})
        EXPECT_EQ(pool.GetObj(), expected);

    Node *x = PoolHelper::Pop(original->node), *y = PoolHelper::Pop(original->node),
         *z = PoolHelper::Pop(original->node);
    for (Node* copy : {y, x, z})
        EXPECT_TRUE(PoolHelper::Push(copy));
    for (Node* expected : {y, x, z})
        EXPECT_EQ(PoolHelper::Pop(original->node), expected);
    EXPECT_EQ(x->name, "Pebble(Clone)");
    EXPECT_EQ(x->Get<Pebble>()->inits, 0) << "whoever takes a scene object sets it up";
}

/// A battle copy leaves where it stood; a scene object is switched off first, so that it goes home unseen.
TEST_F(PoolsTest, ABattleCopyKeepsItsPlaceInTheWorldAndASceneObjectItsLocalPlace)
{
    Node* elsewhere = Node::Create("elsewhere");
    elsewhere->SetPosition({5, 0});
    Pebble* copy = pool.GetObj();
    Node* cell = PoolHelper::Pop(original->node);
    bool offBeforeMoving = false;
    // Compares the parent at the moment of disabling: still elsewhere means that the cell had not
    // been moved yet.
    cell->Get<Pebble>()->onDisabled = [&] { offBeforeMoving = cell->Parent() == elsewhere; };
    for (Node* node : {copy->node, cell}) {
        node->SetParent(elsewhere, false);
        node->SetLocalPosition({1, 0});
    }
    pool.RecycleObj(copy);
    PoolHelper::Push(cell);
    // elsewhere stands at (5, 0) and the copy at (1, 0) within it, so its place in the world is
    // (6, 0) and has to stay so under the new parent.
    EXPECT_EQ(copy->node->Position(), Vector2(6, 0));
    EXPECT_EQ(cell->LocalPosition(), Vector2(1, 0));
    EXPECT_TRUE(offBeforeMoving);
}

TEST_F(PoolsTest, ATemplateLimitsItsOwnPool)
{
    AddResource("Lone.json", R"({"components": {"LonePebble": {}}})");
    auto* copy = dynamic_cast<LonePebble*>(PoolManager::Instance().TakeOut("Lone"));
    ASSERT_TRUE(copy && copy->isOut);
    // The single copy allowed is out, so the pool answers with null instead of growing.
    EXPECT_EQ(PoolManager::Instance().TakeOut("Lone"), nullptr);
    EXPECT_TRUE(copy->poolContext.putback(copy));
    EXPECT_FALSE(copy->isOut);
    EXPECT_EQ(PoolManager::Instance().TakeOut("Lone"), copy);
}

TEST_F(PoolsTest, AListComesBackEmptyAndOnlyOnce)
{
    const auto list = ListPool<int>::Pop();
    list->push_back(1);
    ListPool<int>::Push(list);
    ListPool<int>::Push(list);
    EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("already in the pool")));
    EXPECT_EQ(ListPool<int>::Pop(), list);
    EXPECT_THAT(*list, IsEmpty());
    // The repeated Push was logged and not stored, or the same list would now have two users.
    EXPECT_NE(ListPool<int>::Pop(), list);
}

} // namespace
