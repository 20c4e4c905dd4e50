#include "bare_drawing.h"
#include "engine/draw/draw_list.h"
#include "host/offscreen.h"
#include "measure.h"
#include "scenarios/crowded_fight.h"

#include <box2d/box2d.h>
#include <chrono>
#include <fmt/core.h>

namespace {

/// Circles in three lanes that walk into a wall and pile up there, with Box2D set as the game sets it.
class BarePile {
public:
    explicit BarePile(int count)
    {
        world.SetAllowSleeping(false);
        world.SetContinuousPhysics(false);
        b2PolygonShape ground, wall;
        ground.SetAsBox(300, 1, {200, -1}, 0);
        wall.SetAsBox(1, 100, {0, 100}, 0);
        for (int lane = 0; lane < kLanes; ++lane) {
            Add(b2_staticBody, {0, 0}, ground, lane);
            Add(b2_staticBody, {0, 0}, wall, lane);
        }

        b2CircleShape circle;
        circle.m_radius = 0.5f;
        for (int i = 0; i < count; ++i) {
            const int row = i / kLanes % kRows, column = i / kLanes / kRows;
            const b2Vec2 place(3 + 1.2f * column + 0.3f * (row % 2), 1 + 1.6f * row);
            walkers.push_back(Add(b2_dynamicBody, place, circle, i % kLanes));
        }
        for (int second = 0; second < 10; ++second)
            RunSecond();
    }

    void RunSecond()
    {
        for (int step = 0; step < 50; ++step) {
            for (b2Body* walker : walkers)
                walker->SetLinearVelocity({-1.8f, walker->GetLinearVelocity().y});
            world.Step(0.02f, 8, 3);
        }
    }

private:
    static constexpr int kLanes = 3, kRows = 8;

    b2Body* Add(b2BodyType type, b2Vec2 place, const b2Shape& shape, int lane)
    {
        b2BodyDef definition;
        definition.type = type;
        definition.position = place;
        definition.fixedRotation = true;
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 1;
        fixture.filter.categoryBits = fixture.filter.maskBits = static_cast<uint16>(1 << lane);
        b2Body* body = world.CreateBody(&definition);
        body->CreateFixture(&fixture);
        return body;
    }

    b2World world{{0, -9.81f}};
    std::vector<b2Body*> walkers;
};

// Out of line, so that valgrind can count the instructions of each alone: see tools/bench.
[[gnu::noinline]] void GameSecond(CrowdedFight& fight, const Playtest& game)
{
    fight.Step(game.options.fps);
}

[[gnu::noinline]] void BareSecond(BarePile& pile)
{
    pile.RunSecond();
}

void SecondOfBattle(benchmark::State& state)
{
    const auto monsters = static_cast<int>(state.range(0));
    Playtest game;
    CrowdedFight fight(game, monsters);
    BarePile pile(monsters);

    double battle = 0, bare = 0;
    for (auto _ : state) {
        battle += CpuSecondsFor([&] { GameSecond(fight, game); });
        bare += CpuSecondsFor([&] { BareSecond(pile); });
    }
    const auto seconds = static_cast<double>(state.iterations());
    // Where the battle is meant to go: a small crowd pays most for what the game adds to each step, and the
    // largest may wait a little more for memory.
    const double target = monsters >= 3200 ? 1.4 : monsters >= 800 ? 1.3 : 1.5;
    Report(state, fmt::format("a second with {} monsters / bare Box2D", monsters), battle / seconds,
           bare / seconds, target);
    state.counters["crowd"] = monsters;
}

/// One second of each, for valgrind to count; it reports no row of its own.
void CountedSecond(benchmark::State& state)
{
    const auto monsters = static_cast<int>(state.range(0));
    Playtest game;
    CrowdedFight fight(game, monsters);
    BarePile pile(monsters);
    for (auto _ : state) {
        GameSecond(fight, game);
        BareSecond(pile);
    }
}

/// A crowded fight and a screen of the game's size to draw it on.
struct DrawnFight {
    explicit DrawnFight(int monsters) : fight(game, monsters) {}

    Playtest game;
    CrowdedFight fight;
    const SDL_Rect area{0, 0, 540, 960};
    const Offscreen screen{area.w, area.h};
    BatchRenderer renderer{screen.Sdl()};
    DrawList picture;
};

/// A crowded frame listed and rendered, against SDL alone drawing as many sprites from one sheet in one call.
void CrowdedFrameDrawn(benchmark::State& state)
{
    DrawnFight drawn(800);
    auto& [game, fight, area, screen, renderer, picture] = drawn;
    const auto seconds = [&](auto&& draw) {
        const auto start = std::chrono::steady_clock::now();
        draw();
        WaitForPicture(screen.Sdl());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const auto drawOurs = [&] {
        game.Draw(picture);
        renderer.Draw(picture, area);
    };
    // The first frame loads every sprite.
    seconds(drawOurs);
    const BareDrawing bare(screen.Sdl(), picture, area);
    seconds([&] { bare.Draw(); });

    double ours = 0, base = 0;
    for (auto _ : state) {
        fight.Step();
        ours += seconds(drawOurs);
        base += seconds([&] { bare.Draw(); });
    }
    const auto frames = static_cast<double>(state.iterations());
    // As many sprites as the game listed in its last frame: about 4,000.
    Report(state, "crowded frame drawn, 800 monsters / bare SDL", ours / frames, base / frames, 1.3);
}

/// A frame is simulated and listed for drawing, and if `isRendered`, also rendered.
void FrameSpikes(benchmark::State& state, bool isRendered)
{
    DrawnFight drawn(200);
    auto& [game, fight, area, screen, renderer, picture] = drawn;

    const auto runFrame = [&] {
        fight.Step();
        game.Draw(picture);
        if (isRendered) {
            renderer.Draw(picture, area);
            WaitForPicture(screen.Sdl());
        }
    };

    // A real fight does not begin with every sprite still to be loaded.
    runFrame();
    std::vector<double> frames;
    for (auto _ : state)
        frames.push_back(CpuSecondsFor(runFrame));
    std::ranges::sort(frames);
    Report(state,
           fmt::format("crowded frame, {}: 99th percentile / median", isRendered ? "rendered" : "listed"),
           frames[frames.size() * 99 / 100], frames[frames.size() / 2], 3);
}

BENCHMARK(SecondOfBattle)->Arg(200)->Arg(800)->Iterations(20);
BENCHMARK(SecondOfBattle)->Arg(3200)->Iterations(4);
BENCHMARK_CAPTURE(FrameSpikes, listed, false)->Iterations(1800);
BENCHMARK_CAPTURE(FrameSpikes, rendered, true)->Iterations(600);
BENCHMARK(CrowdedFrameDrawn)->Iterations(300);
BENCHMARK(CountedSecond)->Arg(200)->Arg(800)->Arg(3200)->Iterations(1);

} // namespace
