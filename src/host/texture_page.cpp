/*
 * Packs pictures into one texture with stb_rect_pack, whose code the define compiles here. Reserve
 * only assigns a place and writes no pixels.
 */
#define STB_RECT_PACK_IMPLEMENTATION
#include "host/texture_page.h"

TexturePage::TexturePage(SDL_Renderer* renderer, int width, int height, SDL_BlendMode blendMode)
    : texture(
          Own(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
              "cannot create a texture")),
      skyline(static_cast<size_t>(width))
{
    SDL_SetTextureBlendMode(texture.get(), blendMode);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // With one node per column, stb need not round widths up.
    stbrp_init_target(&packer, width, height, skyline.data(), width);
}

std::optional<SDL_Rect> TexturePage::Reserve(int width, int height)
{
    stbrp_rect room{.w = width, .h = height};
    if (!stbrp_pack_rects(&packer, &room, 1))
        return std::nullopt;
    return SDL_Rect{room.x, room.y, width, height};
}

int64_t TexturePage::FreeRoom() const
{
    // Sums each skyline step's width times the height above it: a 40 by 20 picture on an empty 100
    // by 50 page leaves 40 * 30 + 60 * 50 = 4200.
    int64_t room = 0;
    for (const stbrp_node* node = packer.active_head; node->x < packer.width; node = node->next)
        room += int64_t{node->next->x - node->x} * (packer.height - node->y);
    return room;
}

void TexturePage::Empty()
{
    stbrp_init_target(&packer, packer.width, packer.height, skyline.data(), static_cast<int>(skyline.size()));
}
