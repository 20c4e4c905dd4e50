#pragma once

#include "engine/draw/sprite.h"
#include "engine/ui/graphic.h"

class Image : public Graphic {
public:
    /// Where the shown part starts. The radial ones sweep from twelve o'clock.
    enum class Fill { None, Left, Right, Bottom, Top, Clockwise, CounterClockwise };

    /// Without one it is a plain rectangle of its colour.
    const Sprite* sprite = nullptr;
    /// Whether a sprite's borders keep their size.
    bool sliced = true;
    /// Fits the sprite into the rectangle, unsliced.
    bool preserveAspect = false;
    Fill fill = Fill::None;
    /// Counts as held to 0..1.
    float fillAmount = 1;

    /// Gives the rectangle the sprite's size.
    void SetNativeSize();
    /// Shows the sprite at its own size.
    void SetNativeSprite(const Sprite* newSprite);

    void Draw(DrawList& list, const Affine& localToScreen, Color tint) const override;
    void Describe(Fields& fields) override;

protected:
    void Created() override;

private:
    Rect Area() const;

    bool nativeSize = false;
};

void Read(JsonValue json, Image::Fill& fill);
