/*
 * Turns a sprite, a fill and a tint into quads on a DrawList. Draw settles the area first, then
 * takes one of four paths: a radial sweep, a plain white rectangle, a sliced sprite or an unsliced
 * one. A straight fill is a share of the unit square that cuts the rectangle, and for an unsliced
 * sprite the same share cuts the picture, so that it is cropped and not squeezed.
 */
#include "engine/ui/image.h"

#include "engine/draw/draw_list.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(Image);

namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

/// Large enough for its middle to stay clear of its neighbours in the host's textures.
const Sprite kWhite = [] {
    constexpr int kSide = 8;
    Sprite sprite;
    sprite.size = {kSide, kSide};
    sprite.bitmap = {kSide, kSide, std::vector<uint8_t>(kSide * kSide * 4, 255)};
    return sprite;
}();

// Shares count from the bottom left, so Right at 0.25 runs from x 0.75 to 1. The radial fills get
// the whole square here, as AddSweep does their cutting.
Rect ShownShare(Image::Fill fill, float amount)
{
    switch (fill) {
    case Image::Fill::Left:
        return {{0, 0}, {amount, 1}};
    case Image::Fill::Right:
        return {{1 - amount, 0}, {1, 1}};
    case Image::Fill::Bottom:
        return {{0, 0}, {1, amount}};
    case Image::Fill::Top:
        return {{0, 1 - amount}, {1, 1}};
    default:
        return kWhole;
    }
}

/// Where a hand at that many degrees from twelve o'clock meets the edge of the unit square.
Vector2 RimPoint(float degrees, bool clockwise)
{
    // Twelve o'clock is 90 degrees. Dividing by twice the longer component stretches the hand to
    // half a side: at 45 degrees clockwise it becomes (0.5, 0.5), which lands on the corner (1,
    // 1).
    const Vector2 hand = Vector2::FromAngle(clockwise ? 90 - degrees : 90 + degrees);
    return kWhole.Center() + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

/// One quad for each quarter: the centre, the hand at both ends of the sweep, and the corner between them.
void AddSweep(DrawList& list, Quad quad, const Rect& area, const Affine& toScreen, const Material& material,
              float degrees, bool clockwise)
{
    // At 120 degrees the second quad has its points at 90, 120 and 120, so two corners coincide
    // and it closes as a triangle.
    for (float from = 0; from < degrees; from += 90) {
        quad.uvs = {kWhole.Center(), RimPoint(from, clockwise),
                    RimPoint(std::min(from + 45, degrees), clockwise),
                    RimPoint(std::min(from + 90, degrees), clockwise)};
        for (size_t i = 0; i < quad.uvs.size(); ++i)
            quad.corners[i] = toScreen.Point(area.PointAt(quad.uvs[i]));
        list.Add(quad, material);
    }
}

} // namespace

void Image::SetNativeSize()
{
    if (sprite)
        GetRect()->SetSize(sprite->size);
}

void Image::SetNativeSprite(const Sprite* newSprite)
{
    sprite = newSprite;
    SetNativeSize();
}

void Image::Draw(DrawList& list, const Affine& localToScreen, Color tint) const
{
    const Rect area = Area();
    const float amount = fill == Fill::None ? 1 : Clamp01(fillAmount);
    // Written as a negated test so that an amount that is not a number stops here too.
    if (area.Width() <= 0 || area.Height() <= 0 || !(amount > 0))
        return;
    const Rect share = ShownShare(fill, amount);
    const Rect shown{area.PointAt(share.min), area.PointAt(share.max)};

    if (fill == Fill::Clockwise || fill == Fill::CounterClockwise) {
        AddSweep(list, {.sprite = sprite ? sprite : &kWhite, .color = tint}, area, localToScreen, material,
                 360 * amount, fill == Fill::Clockwise);
    } else if (!sprite) {
        // Samples the middle half of the white square, pixels 2 to 6 of its 8.
        list.AddRect(kWhite, shown, localToScreen, tint, material,
                     Rect::Around(kWhole.Center(), {0.5f, 0.5f}));
    } else if (sliced && !preserveAspect && sprite->HasBorder()) {
        // A bar keeps both of its round ends, however full it is.
        list.AddSliced(*sprite, shown, localToScreen, tint, material);
    } else {
        list.AddRect(*sprite, shown, localToScreen, tint, material, share);
    }
}

Rect Image::Area() const
{
    const Rect rect = GetRect()->LocalRect();
    if (!preserveAspect || !sprite)
        return rect;
    // The tighter side decides: a 200 by 100 sprite in a 100 by 100 rectangle is scaled by 0.5 to
    // 100 by 50, centred.
    const float scale = std::min(rect.Width() / sprite->size.x, rect.Height() / sprite->size.y);
    return Rect::Around(rect.Center(), sprite->size * scale);
}

void Image::Created()
{
    Graphic::Created();
    // The flag is spent here, so it sets the size once and does not override later changes.
    if (std::exchange(nativeSize, false))
        SetNativeSize();
}

void Image::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("sliced", sliced);
    fields("preserveAspect", preserveAspect);
    fields("nativeSize", nativeSize);
    fields("fill", fill);
    fields("fillAmount", fillAmount);
}

void Read(JsonValue json, Image::Fill& fill)
{
    ReadEnum(json, fill, {"none", "left", "right", "bottom", "top", "clockwise", "counterClockwise"});
}
