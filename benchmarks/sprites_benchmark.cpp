/*
 * Compares the batch renderer with a single bare SDL call on the same 1,500 turned quads. Both are
 * timed in turn within each round, up to the finished picture, and the averages go into one row.
 */
#include "bare_drawing.h"
#include "engine/core/random.h"
#include "host/offscreen.h"
#include "measure.h"

#include <chrono>

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr int kQuads = 1500;
template<class F>
double SecondsToDraw(SDL_Renderer* renderer, F&& draw)
{
    // Wall time, unlike CpuSecondsFor, also covers work done outside this thread before the pixel
    // can be read back.
    const auto start = std::chrono::steady_clock::now();
    draw();
    WaitForPicture(renderer);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SpritesAgainstBareSdl(benchmark::State& state)
{
    const Offscreen screen(kWidth, kHeight);
    BatchRenderer renderer(screen.Sdl());
    std::vector<Sprite> sprites;
    std::generate_n(std::back_inserter(sprites), kSprites, Disc);

    DrawList list;
    const auto drawOurs = [&] {
        // A fixed seed repeats the same places and angles every round, so the list still matches
        // the copy that BareDrawing took.
        Random random(1);
        list.Begin({kWidth, kHeight});
        for (int i = 0; i < kQuads; ++i) {
            const Vector2 place{random.Float(0, kWidth), random.Float(0, kHeight)};
            const Sprite& sprite = sprites[i % kSprites];
            list.AddRect(sprite, sprite.Bounds(), Affine::From(place, random.Float(0, 360)));
        }
        renderer.Draw(list, {0, 0, kWidth, kHeight});
    };
    // Left out of the totals, this run takes the first-use costs and fills the list, which
    // BareDrawing needs in its constructor.
    SecondsToDraw(screen.Sdl(), drawOurs);
    const BareDrawing bare(screen.Sdl(), list, {0, 0, kWidth, kHeight});
    const auto drawBare = [&] { bare.Draw(); };
    SecondsToDraw(screen.Sdl(), drawBare);

    double ourSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        const double seconds = SecondsToDraw(screen.Sdl(), drawOurs);
        // Google Benchmark shows this time alone; the bare run in the same loop stays out of it.
        state.SetIterationTime(seconds);
        ourSeconds += seconds;
        bareSeconds += SecondsToDraw(screen.Sdl(), drawBare);
    }
    const auto rounds = static_cast<double>(state.iterations());
    Report(state, "1,500 sprites / one call of bare SDL", ourSeconds / rounds, bareSeconds / rounds, 1.5);
}

} // namespace

BENCHMARK(SpritesAgainstBareSdl)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
