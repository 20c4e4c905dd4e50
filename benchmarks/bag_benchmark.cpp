/*
 * Checks that an idle frame costs about as much with a large bag as with a small one: each size
 * runs in a game of its own, and their fastest frames are compared.
 */
#include "engine/draw/draw_list.h"
#include "measure.h"
#include "playtest/playtest.h"
#include "support/seeded_records.h"

namespace {

/// The fastest of many idle frames, simulated and listed for drawing, with the bag open.
double IdleFrameSeconds(int pieces)
{
    Playtest game;
    game.Put("equipData", Seeded::MixedBag(pieces));
    game.Boot();
    game.Tap("Panel_Welcome/EquipTab");
    // A bag that failed to open would otherwise be timed as a very cheap frame.
    if (std::ssize(game.Find("@EquipItemUI")) != pieces)
        throw std::runtime_error("the bag is not on show");

    DrawList picture;
    double fastest = std::numeric_limits<double>::max();
    for (int frame = 0; frame < 1000; ++frame) {
        const double seconds = CpuSecondsFor([&] {
            game.Step();
            game.Draw(picture);
        });
        fastest = std::min(fastest, seconds);
    }
    return fastest;
}

void IdleBag(benchmark::State& state)
{
    // The limit of 2 lets 25 times the pieces cost twice the time.
    for (auto _ : state)
        Report(state, "idle frame, 500 pieces in the bag / 20", IdleFrameSeconds(500), IdleFrameSeconds(20),
               2);
}

BENCHMARK(IdleBag)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
