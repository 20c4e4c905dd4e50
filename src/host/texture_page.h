#pragma once

#include "engine/draw/sprite.h"
#include "host/sdl_handle.h"

#include <optional>
#include <stb/stb_rect_pack.h>

/// A texture that hands out room for pictures. Room is never given back one picture at a time: a page is
/// dropped or emptied as a whole.
class TexturePage {
public:
    TexturePage(SDL_Renderer* renderer, int width, int height, SDL_BlendMode blendMode);

    SDL_Texture* Texture() const { return texture.get(); }
    Vector2 Size() const { return {static_cast<float>(packer.width), static_cast<float>(packer.height)}; }

    std::optional<SDL_Rect> Reserve(int width, int height);
    /// Pixels above the highest room handed out in each column, which later rooms may take.
    int64_t FreeRoom() const;
    /// Hands out all of the texture again; what it shows is left until new pictures are put over it.
    void Empty();

private:
    SdlHandle<SDL_Texture> texture;
    /// Points into `skyline` and into itself, so a page never moves.
    stbrp_context packer;
    std::vector<stbrp_node> skyline;
};
