#pragma once

#include "engine/platform/fonts.h"

#include <array>
#include <memory>
#include <string>

class FontFace;

/// The system's Noto Sans Bold, with its Thai and CJK sisters for the characters it lacks. Each file is
/// opened when it is first needed.
class SystemFonts final : public Fonts {
public:
    static constexpr const char* kMainFile = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";

    /// Throws std::runtime_error when the main face cannot be read: one that is damaged would leave every
    /// text blank.
    explicit SystemFonts(const std::string& mainFile = kMainFile);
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
