/*
 * Builds an engine over the fakes and drives it by hand: time passes only when a test steps it,
 * and touches are posted just before a frame. Restart replaces the engine alone, so the saves,
 * preferences and added resources remain.
 */
#include "support/test_engine.h"

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/resources/template_loader.h"

#include <filesystem>

TestEngine::TestEngine()
{
    // Set before Restart, so that the lines of the first start are caught too.
    Log::SetSink([this](LogType, std::string_view line) { logLines.emplace_back(line); });
    Screen::SetHeight(Screen::kLeastHeight);
    Restart();
}

TestEngine::~TestEngine()
{
    // The engine may log while it closes, so it goes before the sink.
    engine.reset();
    Log::SetSink(nullptr);
}

std::string TestEngine::BakedResources()
{
    // Goes from the program's folder to its neighbour: /build/bin/tests gives /build/resources.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
}

void TestEngine::Restart()
{
    // Without this the new engine would be built while the old one still lived.
    engine.reset();
    engine = std::make_unique<Engine>(Platform{&device, &saves, &preferences, &audio, &fonts, &hyphenation,
                                               &video, &ads, &analytics, &attribution},
                                      Engine::Options{{resources.Path(), BakedResources()}, 1});
}

Node* TestEngine::Spawn(std::string_view templateJson, Node* parent)
{
    return Instantiate(BuildTemplate(JsonDocument::Parse(templateJson).Root(), "Spawned"), parent);
}

void TestEngine::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        engine->Frame(1.f / 60);
}

void TestEngine::StepSeconds(float seconds)
{
    // Rounds to whole frames: 0.25 seconds are 15 frames, and 0.005 seconds are none.
    Step(static_cast<int>(std::lround(seconds * 60)));
}

const DrawList& TestEngine::Draw()
{
    engine->Draw(drawList);
    return drawList;
}

void TestEngine::Press(Vector2 screenPoint)
{
    Input::PostTouch(0, TouchPhase::Began, screenPoint);
    Step();
}

void TestEngine::MoveTo(Vector2 screenPoint)
{
    Input::PostTouch(0, TouchPhase::Moved, screenPoint);
    Step();
}

void TestEngine::Release(Vector2 screenPoint)
{
    Input::PostTouch(0, TouchPhase::Ended, screenPoint);
    Step();
}

void TestEngine::Tap(Vector2 screenPoint)
{
    Press(screenPoint);
    Release(screenPoint);
}
