#pragma once

#include "engine/text/text_block.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

/// Bold, outlined text that shrinks to fit its rectangle. `<color=#rrggbb>` ... `</color>` colours a part.
class Text : public Graphic, public ILayoutSource {
public:
    Text() { raycastTarget = false; }

    const std::string& GetText() const { return block.Source(); }
    /// Costs next to nothing when it is the text already there.
    void SetText(std::string_view text);
    const TextStyle& Style() const { return block.Style(); }
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);

    /// Without markup.
    std::string PlainText() const { return block.PlainText(); }
    /// The font size after shrinking.
    float FittedFontSize() const { return block.FittedFontSize(GetRect()->Size()); }
    /// Whether it is too large for its rectangle even at its least size.
    bool Overflows() const { return block.Overflows(GetRect()->Size()); }

    float PreferredLength(Axis axis) const override;
    void Draw(DrawList& list, const Affine& localToScreen, Color tint) const override;
    void Describe(Fields& fields) override;

protected:
    void Created() override;

private:
    TextBlock block;
};
