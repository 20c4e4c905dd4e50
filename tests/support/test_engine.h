#pragma once

#include "engine/core/log.h"
#include "engine/engine.h"
#include "host/video_module.h"
#include "support/fake_fonts.h"
#include "support/fake_hyphenation.h"
#include "support/fake_platform.h"
#include "support/fake_services.h"
#include "support/temp_folder.h"

/// An engine on a fake platform, over the baked resources and any that the test adds. Derive a fixture from
/// it and testing::Test.
class TestEngine {
public:
    FakeDevice device;
    FakeSaveStore saves;
    FakePreferences preferences;
    FakeAudio audio;
    FakeFonts fonts;
    FakeHyphenation hyphenation;
    VideoModule video;
    FakeAds ads;
    FakeAnalytics analytics;
    FakeAttribution attribution;
    /// Every line of the log, of any kind.
    std::vector<std::string> logLines;

    TestEngine();
    ~TestEngine();

    /// The folder of the running program's baked resources.
    static std::string BakedResources();

    /// A new engine over the same saves, preferences and resources.
    void Restart();
    /// `file` has its extension. It hides a baked resource of the same path.
    void AddResource(std::string_view file, std::string_view bytes) { resources.Write(file, bytes); }
    /// Instantiates a template given as text.
    Node* Spawn(std::string_view templateJson, Node* parent = nullptr);

    /// Sixty frames a second.
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    const DrawList& Draw();

    // Each runs a frame.
    void Press(Vector2 screenPoint);
    void MoveTo(Vector2 screenPoint);
    void Release(Vector2 screenPoint);
    void Tap(Vector2 screenPoint);

private:
    TempFolder resources;
    DrawList drawList;
    std::unique_ptr<Engine> engine;
};
