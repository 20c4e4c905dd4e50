#include "engine/engine.h"

#include "engine/animation/animated.h"
#include "engine/core/engine_local.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/foreground.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/resources/resources.h"
#include "engine/scene/layers.h"
#include "engine/tasks/routine.h"
#include "engine/tweens/tween.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"

#include <algorithm>

namespace {

constexpr std::string_view kLayersPath = "Config/Layers";
const Platform* currentPlatform = nullptr;

} // namespace

const Platform& Platform::Get()
{
    return *currentPlatform;
}

Engine::Engine(const Platform& platform, const Options& options) : platform(platform)
{
    if (!options.takesHalfBaked)
        std::ranges::for_each(options.resourceFolders, Resources::RefuseHalfBaked);
    currentPlatform = &this->platform;
    Time::Reset();
    Log::SetEnabled(true);
    Log::ClearErrors();
    Random::Game() = Random(options.seed);
    Resources::SetFolders(options.resourceFolders);
    if (Resources::Exists(kLayersPath))
        Within(kLayersPath, [] { Layers::Define(Resources::Document(kLayersPath)->Root()); });
}

Engine::~Engine()
{
    // A close is the last pause: the game hears of it as of any other, and what it saves then is kept.
    Foreground::SetHidden(true);
    Routine::DropAll();
    Tween::DropAll();
    scene.Clear();
    RunShutdownActions();
    currentPlatform = nullptr;
}

void Engine::Frame(float seconds)
{
    const bool isCovered = Foreground::CurrentCover() != nullptr;
    Time::BeginFrame(seconds, isCovered);
    Input::BeginFrame();
    if (isCovered)
        RunCover();
    else
        RunGame();
    Layout::RebuildAll();
    SpriteRenderer::ReportVisibility();
    scene.BuryDestroyed();
    platform.saves->Commit();
}

void Engine::RunGame()
{
    EventSystem::ProcessInput();
    RunPhysicsSteps();
    scene.RunUpdates();
    Routine::ResumeAll();
    Tween::AdvanceAll();
    Animated::AdvanceAll(Time::Delta());
    scene.RunLateUpdates();
}

void Engine::RunCover()
{
    // The game will see neither the end of a touch from before the cover, nor the start of one made on it.
    if (EventSystem* events = EventSystem::Current())
        events->AbandonPointers();
    Guarded([] { Foreground::CurrentCover()->Advance(Time::RealDelta()); });
    if (!Foreground::CurrentCover())
        Input::ForgetTouches();
}

void Engine::RunPhysicsSteps()
{
    PhysicsWorld& physics = PhysicsWorld::Get();
    physicsDebt += Time::Delta();
    Time::state.isInStep = true;
    for (; physicsDebt >= Time::kFixedDelta; physicsDebt -= Time::kFixedDelta) {
        // A bullet fired since the last frame must know that it is on screen before its first step.
        SpriteRenderer::ReportVisibility();
        physics.BeginStep();
        scene.RunFixedUpdates();
        physics.Step();
    }
    Time::state.isInStep = false;
    physics.Interpolate(static_cast<float>(physicsDebt / Time::kFixedDelta));
}

void Engine::Draw(DrawList& list)
{
    list.Begin(Screen::Size());
    painter.Paint(list);
}
