#pragma once

#include "engine/platform/fonts.h"

#include <array>
#include <memory>

class FontFace;

/// The system's Noto Sans Bold, with its Thai and CJK sisters for the characters it lacks. Each file is
/// opened when it is first needed.
class SystemFonts final : public Fonts {
public:
    /// Throws std::runtime_error when the main face is not installed.
    SystemFonts();
    ~SystemFonts() override;

    bool HasGlyph(char32_t character) override;
    float Advance(std::u32string_view cluster, HanStyle style) override;
    float Kerning(char32_t left, char32_t right) override;
    Coverage Rasterize(std::u32string_view cluster, HanStyle style, int fontSize) override;
    std::vector<size_t> ThaiWordStarts(std::u32string_view run) override;

private:
    /// The main face where none has the character.
    FontFace& FaceFor(char32_t character, HanStyle style);

    std::unique_ptr<FontFace> main, thai;
    /// By HanStyle.
    std::array<std::unique_ptr<FontFace>, 4> han;
    std::shared_ptr<void> thaiDictionary;
};
