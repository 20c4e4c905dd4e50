#pragma once

#include "engine/text/text_style.h"

#include <memory>

class DrawList;
struct Material;

/// A text set in lines. It is set only when asked about, and again only after a change. A width or height of
/// zero sets no bound.
class TextBlock {
public:
    TextBlock();
    ~TextBlock();

    const std::string& Source() const { return source; }
    /// False when it is the text already there. A character without a glyph is logged as an error.
    bool SetSource(std::string_view text);
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& newStyle);
    /// For a source that came from a template.
    void ReportMissingGlyphs() const;

    std::string PlainText() const;
    /// At the full font size, with lines broken at `width` if the style wraps.
    Vector2 NaturalSize(float width) const;
    float FittedFontSize(Vector2 room) const;
    bool Overflows(Vector2 room) const;

    void Draw(DrawList& list, const Rect& area, const Affine& toScreen, Color color,
              const Material& material) const;
    void Describe(Fields& fields);

private:
    struct Setting;

    Setting& Shaped() const;
    const Setting& Fitted(Vector2 room) const;

    std::string source;
    TextStyle style;
    std::unique_ptr<Setting> setting;
};
