#include "engine/draw/draw_list.h"
#include "playtest/playtest.h"
#include "support/seeded_records.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

/// The fastest of many idle frames, simulated and listed for drawing, with the bag open.
double IdleFrameSeconds(int pieces)
{
    Playtest game;
    game.Put("equipData", Seeded::MixedBag(pieces));
    game.Boot();
    game.Tap("Panel_Welcome/EquipTab");
    if (std::ssize(game.Find("@EquipItemUI")) != pieces)
        throw std::runtime_error("the bag is not on show");

    double fastest = std::numeric_limits<double>::max();
    for (int frame = 0; frame < 1000; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        DrawList picture;
        game.Step();
        game.Draw(picture);
        fastest = std::min(fastest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return fastest;
}

/// A frame with 500 pieces in the bag should cost at most twice one with 20.
void IdleBag(benchmark::State& state)
{
    for (auto _ : state)
        state.counters["500/20"] = IdleFrameSeconds(500) / IdleFrameSeconds(20);
}

BENCHMARK(IdleBag)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
