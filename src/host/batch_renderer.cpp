/*
 * Turns a draw list into SDL triangle batches. Draw sets the mapping that ToTarget uses, then
 * collects neighbouring quads with one texture and clip through Append, and Flush draws them.
 * Quads keep their order, so later ones still cover earlier ones.
 */
#include "host/batch_renderer.h"

#include "engine/core/numbers.h"

namespace {

SDL_Color VertexColor(Color color, bool premultiply)
{
    const float alpha = Clamp01(color.a);
    const auto byte = [](float share) { return static_cast<Uint8>(ToInt(share * 255 + 0.5f)); };
    // Red 1 at alpha 0.5 gives 0.5 * 255 + 0.5 = 128 when premultiplied.
    const auto channel = [&](float share) { return byte(Clamp01(share) * (premultiply ? alpha : 1)); };
    return {channel(color.r), channel(color.g), channel(color.b), byte(alpha)};
}

int Rounded(float pixels)
{
    return ToInt(std::round(pixels));
}

} // namespace

void BatchRenderer::Draw(const DrawList& list, const SDL_Rect& viewport)
{
    const std::span<const Quad> quads =
        std::span(list.Quads()).subspan(sprites.FirstShown(list.Quads(), list.Clips().front(), list.Clips()));
    const auto& placements = sprites.Place(quads);
    const Vector2 screenSize = list.Clips().front().Size();
    // Screen y runs up and target y down: the origin is the viewport's bottom and the y scale is
    // negative. A screen 200 high in a viewport 400 high at y 0 maps 0 to 400 and 200 to 0.
    origin = {static_cast<float>(viewport.x), static_cast<float>(viewport.y + viewport.h)};
    scale = {static_cast<float>(viewport.w) / screenSize.x, static_cast<float>(-viewport.h) / screenSize.y};
    batches = 0;

    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (size_t i = 0; i < quads.size();) {
        SDL_Texture* texture = placements[i].texture;
        const uint16_t clip = quads[i].clip;
        for (; i < quads.size() && placements[i].texture == texture && quads[i].clip == clip; ++i)
            Append(quads[i], placements[i]);
        if (texture)
            Flush(texture, list.Clips()[clip]);
        // Also after a run without a texture, whose vertices would otherwise join the next batch.
        vertices.clear();
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void BatchRenderer::Append(const Quad& quad, const SpriteCache::Placement& placement)
{
    const SDL_Color color = VertexColor(quad.color, sprites.IsPremultiplied());
    for (size_t corner = 0; corner < 4; ++corner) {
        const Vector2 at = ToTarget(quad.corners[corner]);
        const Vector2 uv = placement.origin + quad.uvs[corner] * placement.span;
        vertices.push_back({{at.x, at.y}, color, {uv.x, uv.y}});
    }
}

void BatchRenderer::Flush(SDL_Texture* texture, const Rect& clip)
{
    const Vector2 low = ToTarget(clip.min);
    const Vector2 high = ToTarget(clip.max);
    // Rounds edges, not sizes, so that clips with a common edge meet exactly.
    const SDL_Rect scissor{Rounded(low.x), Rounded(high.y), Rounded(high.x) - Rounded(low.x),
                           Rounded(low.y) - Rounded(high.y)};
    if (SDL_RectEmpty(&scissor))
        return;

    const int vertexCount = static_cast<int>(vertices.size());
    // Grows only: with 6 indices there, a run of two quads adds those of vertices 4 to 7.
    for (int first = static_cast<int>(indices.size()) / 6 * 4; first < vertexCount; first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    SDL_RenderSetClipRect(renderer, &scissor);
    SDL_RenderGeometry(renderer, texture, vertices.data(), vertexCount, indices.data(), vertexCount / 4 * 6);
    ++batches;
}
