#pragma once

#include "host/sprite_cache.h"

/// Draws a DrawList in as few calls as its textures and clips allow.
class BatchRenderer {
public:
    explicit BatchRenderer(SDL_Renderer* renderer) : renderer(renderer), sprites(renderer) {}

    /// Clears the renderer's target and fits the list's screen into `viewport`, in the target's pixels.
    void Draw(const DrawList& list, const SDL_Rect& viewport);

    /// Of the last Draw.
    int Batches() const { return batches; }
    SpriteCache& Sprites() { return sprites; }

private:
    void Append(const Quad& quad, const SpriteCache::Placement& placement);
    void Flush(SDL_Texture* texture, const Rect& clip);
    Vector2 ToTarget(Vector2 screenPoint) const { return origin + screenPoint * scale; }

    SDL_Renderer* renderer;
    SpriteCache sprites;
    std::vector<SDL_Vertex> vertices;
    /// The same six for every quad, so they are written once.
    std::vector<int> indices;
    Vector2 origin, scale;
    int batches = 0;
};
