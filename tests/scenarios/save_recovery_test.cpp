/*
 * Cuts a record off in mid-JSON after a good boot, expects the next boot to restore the earlier
 * one, and the last to log nothing.
 */
#include "scenarios/scenario.h"

using testing::HasSubstr;

namespace {
struct SaveRecoveryScenario : Scenario {};
} // namespace

TEST_F(SaveRecoveryScenario, AnUnreadableRecordGivesWayToTheLastGoodStart)
{
    Boot();
    const nlohmann::json good = Record("playerData");
    Quit();

    Put("playerData", R"({"cut off)");
    Boot();
    EXPECT_EQ(Record("playerData"), good);
    EXPECT_THAT(Stats().errors, testing::Contains(HasSubstr("the copy from the last good start")));
    Quit();
    Boot();
}
