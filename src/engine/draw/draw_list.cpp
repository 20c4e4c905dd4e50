/*
 * Builds a frame's quads in screen space, back to front. AddSliced cuts an area into at most nine
 * AddRect calls, AddRect carries the corners to the screen, and Add culls, assigns the clip and
 * adds the effect copies. Begin must come first, since the other calls read the top of clipStack.
 */
#include "engine/draw/draw_list.h"

namespace {

constexpr Color kOutlineColor{1, 0.87f, 0.3f, 1};
constexpr float kOutlineWidth = 7;

std::array<Vector2, 4> CornersOf(const Rect& r)
{
    return {r.min, Vector2{r.max.x, r.min.y}, r.max, Vector2{r.min.x, r.max.y}};
}

/// The four lines that cut a length into two borders and a middle, and the same lines in the sprite.
struct Cuts {
    std::array<float, 4> at, uv;

    Cuts(float from, float to, float lowBorder, float highBorder, float spriteLength)
    {
        const float borders = lowBorder + highBorder;
        // Borders of 10 and 30 over a length of 20 shrink by half: the cuts from 0 are 0, 5, 5, 20
        // and the middle is empty. Without borders, 1 avoids dividing by zero.
        const float shrink = borders > 0 ? Clamp01((to - from) / borders) : 1;
        at = {from, from + lowBorder * shrink, to - highBorder * shrink, to};
        uv = {0, lowBorder / spriteLength, 1 - highBorder / spriteLength, 1};
    }
};

} // namespace

void DrawList::Begin(Vector2 screenSize)
{
    quads.clear();
    clips.assign(1, {{}, screenSize});
    clipStack.assign(1, 0);
}

void DrawList::PushClip(const Rect& screenRect)
{
    // Intersecting with the current clip means a nested one can only narrow it. Popped clips stay
    // in the list because quads refer to them by index.
    clips.push_back(clips[clipStack.back()].Intersection(screenRect));
    clipStack.push_back(static_cast<uint16_t>(clips.size() - 1));
}

void DrawList::Add(Quad quad, const Material& material)
{
    const auto& at = quad.corners;
    // Tests the box around all four corners, as a rotated quad has no fixed lowest or highest one.
    if (quad.color.a <= 0 || !IsInView(Rect{at[0], at[0]}.Including(at[1]).Including(at[2]).Including(at[3])))
        return;
    quad.clip = clipStack.back();
    if (material.gray)
        quad.variant = SpriteVariant::Gray;

    const auto addSilhouette = [&](Color color, Vector2 shift) {
        Quad& silhouette = quads.emplace_back(quad);
        silhouette.variant = SpriteVariant::Silhouette;
        silhouette.color = color.WithAlpha(color.a * quad.color.a);
        for (Vector2& corner : silhouette.corners)
            corner += shift;
    };
    // Eight shifted copies go in before the sprite, which then covers all but their rim.
    if (material.outline)
        for (float angle = 0; angle < 360; angle += 45)
            addSilhouette(kOutlineColor, Vector2::FromAngle(angle) * kOutlineWidth);
    quads.push_back(quad);
    // The flash lies on top. Its alpha is multiplied by the quad's, so 0.5 on a half-transparent
    // sprite gives 0.25.
    if (material.flash > 0)
        addSilhouette(Color::white.WithAlpha(Clamp01(material.flash)), {});
}

void DrawList::AddRect(const Sprite& sprite, const Rect& area, const Affine& toScreen, Color color,
                       const Material& material, const Rect& uv)
{
    Quad quad{&sprite, CornersOf(area), CornersOf(uv), color};
    for (Vector2& corner : quad.corners)
        corner = toScreen.Point(corner);
    Add(quad, material);
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& area, const Affine& toScreen, Color color,
                         const Material& material)
{
    const Cuts x(area.min.x, area.max.x, sprite.lowBorder.x, sprite.highBorder.x, sprite.size.x);
    const Cuts y(area.min.y, area.max.y, sprite.lowBorder.y, sprite.highBorder.y, sprite.size.y);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect cell{{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}};
            if (cell.Width() > 0 && cell.Height() > 0)
                AddRect(sprite, cell, toScreen, color, material,
                        {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}});
        }
    }
}
