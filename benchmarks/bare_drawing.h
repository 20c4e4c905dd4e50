/*
 * Sets the yardstick for the game's own renderer: one plain SDL call that draws as many quads in
 * the same places. The constructor does the costly work, filling a sheet with discs and turning a
 * finished draw list into vertices and indices, so that drawing only clears and submits. Of the
 * list it uses the quads' corners and texture coordinates, and the first clip for scale.
 */
#pragma once

#include "engine/draw/draw_list.h"
#include "host/sdl_handle.h"

#include <SDL.h>
#include <vector>

inline constexpr int kSpriteSide = 64;
/// The sheet holds this many sprites in a row.
inline constexpr int kSprites = 16;

inline Sprite Disc()
{
    Sprite sprite{.size = {kSpriteSide, kSpriteSide}, .bitmap = {kSpriteSide, kSpriteSide}};
    for (float y = 0; y < kSpriteSide; ++y) {
        for (float x = 0; x < kSpriteSide; ++x) {
            // A pixel exactly 32 away from the centre, such as (32, 0), stays transparent.
            const uint8_t alpha = Distance({x, y}, sprite.size / 2) < kSpriteSide / 2 ? 255 : 0;
            sprite.bitmap.rgba.insert(sprite.bitmap.rgba.end(), {200, 120, 60, alpha});
        }
    }
    return sprite;
}

/// As many quads as a list holds, where it puts them in `area`, prepared once for a single call of
/// SDL_RenderGeometry from one sheet.
class BareDrawing {
public:
    BareDrawing(SDL_Renderer* renderer, const DrawList& list, const SDL_Rect& area)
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
        // The list must be filled by now: its first clip is taken for the whole screen.
        const Rect screen = list.Clips().front();
        const float scaleX = static_cast<float>(area.w) / screen.Size().x;
        const float scaleY = static_cast<float>(area.h) / screen.Size().y;
        for (int first = 0; const Quad& quad : list.Quads()) {
            // Quads take the sheet's columns in turn: with first = 68, 68 / 4 % 16 gives column 1,
            // so u runs from 1/16 to 2/16.
            const auto column = static_cast<float>(first / 4 % kSprites);
            for (size_t corner = 0; corner < 4; ++corner) {
                const Vector2 at = quad.corners[corner] - screen.min;
                // Heights grow upwards in the list and downwards in SDL, so both y and v are
                // turned over.
                vertices.push_back({{static_cast<float>(area.x) + at.x * scaleX,
                                     static_cast<float>(area.y + area.h) - at.y * scaleY},
                                    {255, 255, 255, 255},
                                    {(column + quad.uvs[corner].x) / kSprites, 1 - quad.uvs[corner].y}});
            }
            // Two triangles share the diagonal from corner 0 to corner 2, so the corners must
            // follow each other round the quad.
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
    // Not owned; it must outlive the sheet, which was created from it.
    SDL_Renderer* renderer;
    SdlHandle<SDL_Texture> sheet;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};
