#pragma once

#include "engine/platform/fonts.h"

#include <SDL_ttf.h>
#include <string>

/// One face of a font file, opened on first use. One that cannot be read is logged, and has no characters.
class FontFace {
public:
    /// `script` is the four-letter tag that its text is shaped by.
    FontFace(const char* file, int index, const char* script);
    FontFace(const FontFace&) = delete;
    ~FontFace();

    bool IsOpen() const { return font != nullptr; }
    bool Has(char32_t character);
    /// How far the shaped text moves the pen, in shares of the font size.
    float Width(std::u32string_view text);
    Coverage Rasterize(std::u32string_view text, int fontSize);

private:
    void Open();
    void SetSize(int fontSize);
    int PixelWidth(const std::string& text);

    const char* file;
    int index;
    const char* script;
    TTF_Font* font = nullptr;
    int size = 0;
    bool wasTried = false;
};
