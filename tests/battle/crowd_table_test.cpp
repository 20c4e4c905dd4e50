/*
 * Checks the table of rows that the battle keeps of its crowd. Each fill runs Clear, then Add per
 * body, then Finish, after which Rows can be read. A body added lasts for one fill, while one that
 * joined is carried over from fill to fill until its node is gone. The fixture sets up 300 bodies
 * whose x equals their index.
 */
#include "battle/monsters/crowd_table.h"
#include "engine/physics/collider.h"
#include "firing_range.h"

namespace {

struct CrowdTableTest : testing::Test, TestEngine {
    static constexpr int kCrowd = 300;

    std::vector<Scarecrow*> crowd;
    std::vector<const Collider*> bodies;

    CrowdTableTest()
    {
        for (int i = 0; i < kCrowd; ++i) {
            Node* node =
                Spawn(fmt::format(R"({{"position": [{}, 0], "components": {{"CircleCollider": {{}}}}}})", i));
            crowd.push_back(node->Add<Scarecrow>());
            bodies.push_back(node->Get<Collider>());
        }
        Step();
    }
};

TEST_F(CrowdTableTest, KeepsTheOrderOfAddingAndLeavesOutABodySwitchedOff)
{
    CrowdTable table;
    Node* off = Spawn(R"({"components": {"CircleCollider": {}}})");
    Collider& switchedOff = *off->Get<Collider>();
    Scarecrow& unseen = *off->Add<Scarecrow>();
    switchedOff.SetEnabled(false);
    // The second round shows that Clear leaves nothing behind: the count stays 300 instead of
    // growing to 600.
    for (int round = 0; round < 2; ++round) {
        table.Clear();
        for (int i = 0; i < kCrowd; ++i)
            table.Add(*crowd[i], bodies[i], i % 2 == 0);
        // Its collider is off, so this add must not produce a row.
        table.Add(unseen, &switchedOff, true);
        table.Finish();

        const std::vector<CrowdRow>& rows = table.Rows();
        ASSERT_EQ(rows.size(), size_t{kCrowd});
        for (int i = 0; i < kCrowd; ++i) {
            EXPECT_EQ(rows[i].hurt, crowd[i]);
            EXPECT_EQ(rows[i].aim, Vector2(static_cast<float>(i), 0));
            EXPECT_EQ(rows[i].isMonster, i % 2 == 0);
        }
    }
}

TEST_F(CrowdTableTest, OneThatJoinedComesAfterThePoolsUntilItIsGone)
{
    CrowdTable table;
    table.Join(*crowd[1], *crowd[1], *crowd[1]->node->Get<Collider>());
    table.Join(*crowd[2], *crowd[2], *crowd[2]->node->Get<Collider>());
    // Both joins came before the first Clear and still have to show up behind the added row.
    const auto fill = [&] {
        table.Clear();
        table.Add(*crowd[0], bodies[0], true);
        table.Finish();
    };
    fill();
    ASSERT_EQ(table.Rows().size(), 3u);
    EXPECT_EQ(table.Rows()[1].hurt, crowd[1]);
    EXPECT_FALSE(table.Rows()[2].isMonster);

    Destroy(crowd[1]->node);
    Step();
    fill();
    ASSERT_EQ(table.Rows().size(), 2u);
    EXPECT_EQ(table.Rows()[1].hurt, crowd[2]);
}

} // namespace
