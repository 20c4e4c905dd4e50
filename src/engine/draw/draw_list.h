#pragma once

#include "engine/core/color.h"
#include "engine/draw/material.h"
#include "engine/draw/sprite.h"

#include <array>

enum class SpriteVariant : uint8_t {
    Plain,
    Gray,
    /// White, with the sprite's alpha.
    Silhouette,
};

/// Two triangles: corners 0, 1, 2 and 0, 2, 3.
struct Quad {
    const Sprite* sprite = nullptr;
    /// Screen pixels, y up.
    std::array<Vector2, 4> corners;
    /// Within the sprite: (0, 0) is its lower left corner and (1, 1) its upper right.
    std::array<Vector2, 4> uvs;
    Color color;
    SpriteVariant variant = SpriteVariant::Plain;
    /// Index into DrawList::Clips.
    uint16_t clip = 0;
};

/// One frame as the engine hands it to the host: quads, back to front.
class DrawList {
public:
    /// Empties the list, keeping its memory.
    void Begin(Vector2 screenSize);

    const std::vector<Quad>& Quads() const { return quads; }
    /// The first is the whole screen.
    const std::vector<Rect>& Clips() const { return clips; }

    /// Until the matching PopClip, nothing shows outside `screenRect`.
    void PushClip(const Rect& screenRect);
    void PopClip() { clipStack.pop_back(); }
    /// The part of the screen that the present clips leave.
    const Rect& View() const { return clips[clipStack.back()]; }
    bool IsInView(const Rect& screenRect) const { return View().Overlaps(screenRect); }

    /// Drops a quad that would not show.
    void Add(Quad quad, const Material& material = {});

    /// The part `uv` of the sprite, stretched over `area`, which `toScreen` carries to the screen.
    void AddRect(const Sprite& sprite, const Rect& area, const Affine& toScreen, Color color = {},
                 const Material& material = {}, const Rect& uv = {{0, 0}, {1, 1}});

    /// Like AddRect, but the sprite's borders keep their size, or shrink together where `area` is too small.
    void AddSliced(const Sprite& sprite, const Rect& area, const Affine& toScreen, Color color = {},
                   const Material& material = {});

private:
    std::vector<Quad> quads;
    std::vector<Rect> clips;
    std::vector<uint16_t> clipStack;
};
