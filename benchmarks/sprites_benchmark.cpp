#include "engine/core/random.h"
#include "host/offscreen.h"
#include "measure.h"

#include <chrono>

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr int kQuads = 1500;
constexpr int kSpriteSide = 64;
/// The sheet holds this many sprites in a row.
constexpr int kSprites = 16;

Sprite Disc()
{
    Sprite sprite{.size = {kSpriteSide, kSpriteSide}, .bitmap = {kSpriteSide, kSpriteSide}};
    for (float y = 0; y < kSpriteSide; ++y) {
        for (float x = 0; x < kSpriteSide; ++x) {
            const uint8_t alpha = Distance({x, y}, sprite.size / 2) < kSpriteSide / 2 ? 255 : 0;
            sprite.bitmap.rgba.insert(sprite.bitmap.rgba.end(), {200, 120, 60, alpha});
        }
    }
    return sprite;
}

/// The same quads, prepared once, for a single call of SDL_RenderGeometry.
class BareDrawing {
public:
    BareDrawing(SDL_Renderer* renderer, const DrawList& list)
        : renderer(renderer),
          sheet(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                  kSprites * kSpriteSide, kSpriteSide))
    {
        SDL_SetTextureBlendMode(sheet.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(sheet.get(), SDL_ScaleModeLinear);
        for (int i = 0; i < kSprites; ++i) {
            const SDL_Rect room{i * kSpriteSide, 0, kSpriteSide, kSpriteSide};
            SDL_UpdateTexture(sheet.get(), &room, Disc().bitmap.rgba.data(), 4 * kSpriteSide);
        }
        for (int first = 0; const Quad& quad : list.Quads()) {
            const auto column = static_cast<float>(first / 4 % kSprites);
            for (size_t corner = 0; corner < 4; ++corner)
                vertices.push_back({{quad.corners[corner].x, kHeight - quad.corners[corner].y},
                                    {255, 255, 255, 255},
                                    {(column + quad.uvs[corner].x) / kSprites, 1 - quad.uvs[corner].y}});
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
            first += 4;
        }
    }

    void Draw() const
    {
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, sheet.get(), vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
    }

private:
    SDL_Renderer* renderer;
    SdlHandle<SDL_Texture> sheet;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

template<class F>
double SecondsToDraw(SDL_Renderer* renderer, F&& draw)
{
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
        Random random(1);
        list.Begin({kWidth, kHeight});
        for (int i = 0; i < kQuads; ++i) {
            const Vector2 place{random.Float(0, kWidth), random.Float(0, kHeight)};
            const Sprite& sprite = sprites[i % kSprites];
            list.AddRect(sprite, sprite.Bounds(), Affine::From(place, random.Float(0, 360)));
        }
        renderer.Draw(list, {0, 0, kWidth, kHeight});
    };
    SecondsToDraw(screen.Sdl(), drawOurs);
    const BareDrawing bare(screen.Sdl(), list);
    const auto drawBare = [&] { bare.Draw(); };
    SecondsToDraw(screen.Sdl(), drawBare);

    double ourSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        const double seconds = SecondsToDraw(screen.Sdl(), drawOurs);
        state.SetIterationTime(seconds);
        ourSeconds += seconds;
        bareSeconds += SecondsToDraw(screen.Sdl(), drawBare);
    }
    const auto rounds = static_cast<double>(state.iterations());
    Report(state, "1,500 sprites / one call of bare SDL", ourSeconds / rounds, bareSeconds / rounds, 1.5);
}

} // namespace

BENCHMARK(SpritesAgainstBareSdl)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
