/*
 * Fills pools from table rows, where each row names the template that its copies are made from.
 * The row types differ only in whether a missing template is an error. Loading builds shelves
 * under the given parent, and copies are then taken by row and given back by the row's Id. The
 * last test loads across frames, so it has to step the engine before it looks at the result.
 */
#include "engine/tasks/routine.h"
#include "framework/core/pools/row_pools.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

struct Shard : Component {
    void Update() override {}
};
REGISTER_COMPONENT(Shard);

struct NeededRow {
    int Id;
    std::string Name;
    // The row type itself says where its templates lie, which member holds the name and how an
    // error message starts.
    static constexpr RowTemplate<NeededRow> Template{"Shards/", &NeededRow::Name, TemplateNeed::Required,
                                                     "no shard "};
};

struct SpareRow {
    int Id;
    std::string Name;
    static constexpr RowTemplate<SpareRow> Template{"Shards/", &SpareRow::Name, TemplateNeed::Optional};
};

struct RowPoolsTest : Test, TestEngine {
    RowPoolsTest() { AddResource("Shards/Blue.json", R"({"components": {"Shard": {}}})"); }
    // Runs before the TestEngine base is torn down, so the errors that a test provoked are gone by
    // then.
    ~RowPoolsTest() override { Log::ClearErrors(); }

    Node* parent = Node::Create("parent");
    RowPools<Shard> pools;
};

TEST_F(RowPoolsTest, ARequiredTemplateThatIsMissingOrUnfitNamesTheFileTheRowAndThePath)
{
    // This template exists but has no Shard, which makes it unfit instead of missing; both are
    // reported alike.
    AddResource("Shards/Bare.json", "{}");
    const std::vector<NeededRow> rows{{1, "Blue"}, {2, "Gone"}, {3, "Bare"}};
    pools.Load(rows, "lb_shards", parent, {});

    EXPECT_THAT(Log::Errors(),
                ElementsAre("no shard Gone: lb_shards, row 2: the template Shards/Gone is missing or unfit",
                            "no shard Bare: lb_shards, row 3: the template Shards/Bare is missing or unfit"));
    EXPECT_NE(pools.Take(&rows[0]), nullptr);
    // A row that failed to load gives null, as does a null row, so one bad row does not spoil the
    // others.
    EXPECT_EQ(pools.Take(&rows[1]), nullptr);
    EXPECT_EQ(pools.Take<NeededRow>(nullptr), nullptr);
    EXPECT_FALSE(pools.TryRecycle(nullptr, 2));
}

TEST_F(RowPoolsTest, AnOptionalTemplateMayBeMissing)
{
    const std::vector<SpareRow> rows{{1, "Gone"}, {2, "Blue"}};
    pools.Load(rows, "lb_spares", parent, {});
    EXPECT_THAT(Log::Errors(), IsEmpty());
    // The missing template leaves its row without a pool, and ContainsKey is how a caller can
    // tell.
    EXPECT_FALSE(pools.ContainsKey(1));
    EXPECT_TRUE(pools.ContainsKey("Blue"));
}

TEST_F(RowPoolsTest, RowsThatShareANameLoadInTurnIntoShelvesOfTheirOwn)
{
    const std::vector<NeededRow> rows{{1, "Blue"}, {2, "Blue"}};
    // With a shelf for each row, two rows may share a name, and the name is then no key: the
    // shelves are found by Id alone.
    constexpr RowPoolShape shape{.copiesInAdvance = 2, .shelfPerRow = true, .byName = false};
    const Routine loading = StartRoutine(nullptr, pools.LoadAsync(rows, "lb_shards", parent, shape));
    Step(10);

    ASSERT_TRUE(pools.ContainsKey(1) && pools.ContainsKey(2));
    EXPECT_FALSE(pools.ContainsKey("Blue"));
    Shard* first = pools.Take(&rows[0]);
    Shard* second = pools.Take(&rows[1]);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->node->Parent()->name, "Blue");
    EXPECT_NE(first->node->Parent(), second->node->Parent());
    // Both shelves are called "Blue", so their number shows that they were not merged.
    EXPECT_THAT(parent->Children(), SizeIs(2));
    EXPECT_TRUE(pools.TryRecycle(first, 1));
    EXPECT_EQ(pools.Take(&rows[0]), first);
}

} // namespace
