/*
 * Checks how assets are found, cached and loaded over several frames, and how a loaded bundle
 * takes the place of plain files. AddResource overwrites a file behind the manager's back, so the
 * text that comes out tells whether it was cached or read anew. Asynchronous loads need steps of
 * the engine before they report, and Clear both empties the cache and drops what is still pending.
 */
#include "framework/core/resources/asset_bundle_manager.h"
#include "framework/core/resources/resource_manager.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

struct ResourceManagerTest : Test, TestEngine {
    ResourceManager& manager = ResourceManager::Instance();
};

TEST_F(ResourceManagerTest, CachesWhatItFindsAndOnlyThat)
{
    // The miss must not be remembered, or the file added next would stay invisible.
    EXPECT_EQ(manager.Load<TextAsset>("note"), nullptr);
    AddResource("note.txt", "first");
    const TextAsset* note = manager.Load<TextAsset>("note");
    ASSERT_NE(note, nullptr);
    AddResource("note.txt", "second");
    // Asking for the wrong type gives null and leaves the cached text alone.
    EXPECT_EQ(manager.Load<Node>("note"), nullptr);
    EXPECT_EQ(manager.Load<TextAsset>("note")->text, "first");
    // The name with its extension has an entry of its own, so it is read now and gets the newer
    // text.
    EXPECT_EQ(manager.Load<TextAsset>("note.txt")->text, "second");
}

TEST_F(ResourceManagerTest, LoadsADestroyedTemplateAgain)
{
    AddResource("Crate.json", "{}");
    Destroy(manager.Load<Node>("Crate"));
    Step();
    EXPECT_EQ(::Ref(manager.Load<Node>("Crate"))->name, "Crate");
}

TEST_F(ResourceManagerTest, ReportsSeveralLoadsAndAbortsOnClear)
{
    AddResource("a.txt", "a");
    AddResource("b.txt", "b");
    manager.Load<TextAsset>("a");
    std::string trace;
    float progress = 0;
    const Callback<Asset> note = [&](Asset asset) { trace += asset.As<TextAsset>()->text; };
    const Asset::Reader read = Asset::Read<TextAsset>;
    manager.LoadMultiAsync(
        {{"b", read, note}, {"a", read, note}, {"b", read, note}}, [&] { trace += "!"; },
        [&](float share) { progress = share; });
    // "a" is cached and reports during the call itself, which makes one of three; each request for
    // "b" gets its own callback later.
    EXPECT_FLOAT_EQ(progress, 1.f / 3);
    Step();
    EXPECT_EQ(trace, "abb!");
    EXPECT_EQ(progress, 1);

    // Only "a" without the extension is cached, so this load is still waiting when Clear comes.
    manager.LoadAsync<TextAsset>("a.txt", [&](const TextAsset*) { trace += "late"; });
    manager.Clear();
    Step(2);
    EXPECT_EQ(trace, "abb!");
}

TEST_F(ResourceManagerTest, ALoadedBundleServesItsPaths)
{
    // The spaces around the names, the Windows line ends and the blank line all have to be
    // tolerated.
    AddResource("Config/build_info_temp.txt", " Texts/hello.txt || greetings\r\n\r\n");
    AddResource("StreamingAssets/AssetBundles/AssetBundles.json",
                R"({"menu": ["greetings"], "greetings": ["menu"]})");
    AddResource("StreamingAssets/AssetBundles/menu/manifest.json", "[]");
    AddResource("StreamingAssets/AssetBundles/greetings/manifest.json", R"(["hello.txt"])");
    AddResource("StreamingAssets/AssetBundles/greetings/hello.txt", "bundled");
    AddResource("Texts/hello.txt", "plain");
    EXPECT_EQ(manager.Load<TextAsset>("Texts/hello")->text, "plain");

    bool isDone = false;
    AssetBundleManager::Instance().LoadAssetBundles({"menu"}, true, [&] { isDone = true; });
    Step(3);
    EXPECT_TRUE(isDone);
    // The plain text was cached before the bundle arrived and would otherwise be served again.
    manager.Clear();
    for (const char* path : {"Texts/hello", "Texts/hello.txt"})
        EXPECT_EQ(manager.Load<TextAsset>(path)->text, "bundled");
    EXPECT_THROW(AssetConfigTools::ParseConfig("no bundle|"), ContentError);
}

} // namespace
