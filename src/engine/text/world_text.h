#pragma once

#include "engine/draw/renderer.h"
#include "engine/text/text_block.h"

/// A text in the world, aligned on its node's position. Its font size is in pixels, at kPixelsPerUnit.
class WorldText final : public Renderer {
public:
    const std::string& GetText() const { return block.Source(); }
    void SetText(std::string_view text) { block.SetSource(text); }
    std::string PlainText() const { return block.PlainText(); }
    const TextStyle& Style() const { return block.Style(); }
    void SetStyle(const TextStyle& style) { block.SetStyle(style); }

    void Draw(DrawList& list, const Affine& worldToScreen) override;
    void Describe(Fields& fields) override;

private:
    void Created() override { block.ReportMissingGlyphs(); }

    TextBlock block;
};
