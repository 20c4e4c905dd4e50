/*
 * Checks that a monster's shadow stays on the ground while its feet jump. The shadow hangs below
 * the feet in the tree, so it has to make up for their height, turn and scale. Each test runs with
 * upright, flipped and turned feet.
 */
#include "battle/monsters/monster_shadow.h"
#include "support/test_engine.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

struct ShadowCase {
    const char* name;
    float degrees;
    Vector2 scale;
};

// Found by GoogleTest through the type's namespace, so failures show the case's name.
void PrintTo(const ShadowCase& shadowCase, std::ostream* out)
{
    *out << shadowCase.name;
}

struct MonsterShadowTest : testing::Test, TestEngine, testing::WithParamInterface<ShadowCase> {};

TEST_P(MonsterShadowTest, StaysAtTheLowestHeightOfItsFeetAndGoesAlongWithThem)
{
    Node* feet = Spawn(fmt::format(R"({{"position": [3, 2], "rotation": {}, "scale": [{}, {}]}})",
                                   GetParam().degrees, GetParam().scale.x, GetParam().scale.y));
    Node* shadow = Spawn(R"({"position": [0.5, 0], "components": {"MonsterShadow": {}}})", feet);
    // The distance in world space, which already includes the turn and scale of the feet.
    const float alongside = shadow->Position().x - feet->Position().x;
    Step();
    // The feet go from 2 down to 1, up to 3 and down to 0.5. The shadow follows down to 1, stays
    // there during the rise, then drops to 0.5.
    for (const auto& [to, height] : {std::pair{Vector2{4, 1}, 1.0f}, {{5, 3}, 1}, {{6, 0.5f}, 0.5f}}) {
        feet->SetPosition(to);
        Step();
        EXPECT_NEAR(shadow->Position().y, height, 1e-5f) << to.x;
        EXPECT_NEAR(shadow->Position().x - feet->Position().x, alongside, 1e-5f) << to.x;
    }

    // Once its monster is put away, it starts again from where its monster stands.
    feet->SetActive(false);
    feet->SetActive(true);
    feet->SetPosition({7, 4});
    Step();
    EXPECT_NEAR(shadow->Position().y, 4, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Feet, MonsterShadowTest,
                         testing::Values(ShadowCase{"Upright", 0, {1, 1}},
                                         ShadowCase{"FlippedAndScaled", 0, {-2, 1.5f}},
                                         ShadowCase{"Turned", 20, {1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
