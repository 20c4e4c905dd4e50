/*
 * Drives RunScript with text commands and checks the JSON line it answers for each. ScriptTest is
 * itself the Scenario the script acts on: its constructor lays out two small scenes, and Play runs
 * a script, leaves the verdict in succeeded and returns the parsed answers. Commands and direct
 * calls such as Boot or Find work on the same fixture and can be mixed.
 */
#include "playtest/script.h"

#include "app/canvas_first_loading.h"
#include "engine/platform/platform.h"
#include "engine/scene/component_registry.h"
#include "scenarios/scenario.h"

#include <sstream>

using nlohmann::json;
using testing::HasSubstr;

namespace {

struct FailingStart : Component {
    void Started() override { Platform::Get().device->Fail("Config.bytes is cut off"); }
};
REGISTER_COMPONENT(FailingStart);

struct EndlessStart : Component {
    void Started() override { Canvas_FirstLoading::Instance().StartBg->SetActive(true); }
};
REGISTER_COMPONENT(EndlessStart);

struct ScriptTest : Scenario {
    ScriptTest()
    {
        // The least that App accepts: a start-up that never runs, and its loading screen.
        AddResource("Scenes/Bare.json", R"({"children": [
            {"name": "loading", "extends": "UIPrefabs/Canvas_FirstLoading"},
            {"name": "start", "components": {"AppInit": {"enabled": false, "mainGameLogic": "Battle"}}},
            {"name": "Battle", "extends": "Prefabs/Battle", "active": false}]})");
        // Several objects share the names a and b, so each b has its own x, 1 to 4, to tell which
        // one was found. The b at 3 sits under an inactive parent and must stay hidden.
        AddResource("Scenes/Main.json",
                    R"({"extends": "Scenes/Bare", "components": {"Camera": {"viewWidth": 12}}, "children": [
            {"name": "a", "children": [
                {"name": "b", "position": [1, 0]},
                {"name": "a", "children": [{"name": "b", "position": [2, 0], "components": {"SpriteRenderer": {}}}]},
                {"name": "off", "active": false, "children": [{"name": "b", "position": [3, 0]}]}]},
            {"name": "b", "position": [4, 0]},
            {"name": "two words", "position": [5, 1]}]})");
    }

    /// The answers, one for each command.
    json Play(const std::string& script)
    {
        std::istringstream commands(script);
        std::stringstream output;
        succeeded = RunScript(*this, commands, output);
        json answers = json::array();
        for (std::string line; std::getline(output, line);)
            answers.push_back(json::parse(line));
        return answers;
    }

    bool succeeded = false;
};

} // namespace

TEST_F(ScriptTest, SelectorsMatchActiveObjectsOnceAndInOrder)
{
    Boot();
    // A step reaches descendants at any depth: Main/a/b also finds the b at 2 inside the inner a,
    // and lists it once though both a objects lead to it. Indexes count from 0, so b[2] is the b
    // at 4 and b[3] is nothing. @Renderer also matches a SpriteRenderer, and =b narrows by object
    // name.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"b", {1, 2, 4}}, {"Main/a/b", {1, 2}}, {"a/a/*", {2}},      {"a[1]/b", {2}},
        {"b[2]", {4}},    {"b[3]", {}},         {"off", {}},         {"a/@Renderer", {2}},
        {"@Unknown", {}}, {"@Renderer=b", {2}}, {"@Renderer=a", {}}, {"Main/@Renderer=b", {2}},
    };
    for (const auto& [selector, expected] : cases) {
        std::vector<float> places;
        for (const SeenObject& object : Find(selector))
            places.push_back(object.world.x);
        EXPECT_EQ(places, expected) << selector;
    }
}

TEST_F(ScriptTest, AnswersEachCommand)
{
    const json answers =
        Play("put tokenData {\"gold\": [1, 2]}\n\nboot\nfind \"two words\"\nwait b 0\ntap b\n"
             "touch down 1 2.5\nrecord tokenData\nrecord absent\nstats\n");
    EXPECT_TRUE(succeeded);
    // The blank line gets no answer, so find is answer 2. A view 12 wide, centred on x 0, puts x 5
    // at 11/12 of the width: pixel 990 at 90 pixels a unit.
    EXPECT_EQ(answers[2]["objects"],
              json::parse(R"([{"name": "two words", "world": [5, 1], "screen": [990, 1050]}])"));
    EXPECT_EQ(answers[3]["frames"], 0);
    EXPECT_EQ(answers[6]["record"], json::parse(R"({"gold": [1, 2]})"));
    EXPECT_EQ(answers[7]["record"], nullptr);
    EXPECT_EQ(answers[8]["frames"], 1 + 32 + 1);
}

TEST_F(ScriptTest, GoesOnAfterACommandFails)
{
    Boot();
    for (const std::string command :
         {"dance", "step", "step -1", "step 1 2", "find \"a", "find a//b", "find a[x]", "tap off",
          "wait off 3", "touch under 1 2", "ads never", "put late {}"}) {
        // The step after the bad command shows that the script reads on, while succeeded still
        // reports the failure.
        const json answers = Play(command + "\nstep 1");
        EXPECT_FALSE(succeeded) << command;
        EXPECT_EQ(answers[0]["ok"], false) << command;
        EXPECT_EQ(answers[1]["ok"], true) << command;
    }
}

TEST_F(ScriptTest, BootFailsInsteadOfHanging)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": {"Camera": {"zoom": 2}}})", "zoom"},
        {R"({"extends": "Scenes/Bare", "components": {"FailingStart": {}}})", "Config.bytes is cut off"},
        {R"({"extends": "Scenes/Bare", "components": {"EndlessStart": {}}})", "does not end"},
        {"{}", "needs an active AppInit"},
    };
    for (const auto& [scene, message] : cases) {
        AddResource("Scenes/Main.json", scene);
        // A boot that succeeds has no error field; the empty default then fails the match instead
        // of throwing.
        EXPECT_THAT(Play("boot")[0].value("error", ""), HasSubstr(message));
        Quit();
    }
}

TEST_F(ScriptTest, TheCalendarFollowsTheFramesAndIdsFollowTheSave)
{
    // At 30 frames a second, 90 frames are the 3 seconds past noon.
    options.fps = 30;
    Step(90);
    EXPECT_EQ(Platform::Get().device->Now().ToString(), "2026-01-01T12:00:03");
    const std::string guid = Platform::Get().device->NewGuid();
    Relaunch();
    EXPECT_EQ(Platform::Get().device->NewGuid(), guid);

    // The same save gave the same first id after a relaunch; one more record must change it.
    Platform::Get().saves->Write("equipData", guid);
    Relaunch();
    EXPECT_NE(Platform::Get().device->NewGuid(), guid);
}

TEST_F(ScriptTest, RefusesARecordNestedDeeperThanTheGameWrites)
{
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const json answers =
        Play("put deep " + deep + "\nput shallow [[1]]\nboot\nrecord deep\nrecord shallow\n");
    EXPECT_FALSE(succeeded);
    // Answer 3 is for "record deep", after two puts and the boot.
    EXPECT_EQ(answers[3]["ok"], false);
    EXPECT_THAT(answers[3]["error"].get<std::string>(), HasSubstr("nested more than"));
    EXPECT_EQ(answers[4]["record"], json::parse("[[1]]"));
}
