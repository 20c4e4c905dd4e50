#pragma once

#include "engine/platform/fonts.h"

#include <SDL_ttf.h>
#include <string>

/// One face of a font file, opened on first use. One that cannot be read, or that draws its samples blank as
/// a font cut short does, is logged and has no characters.
class FontFace {
public:
    /// `script` is the four-letter tag that its text is shaped by, and `samples` are characters it must draw.
    FontFace(std::string file, int index, const char* script, std::u32string samples);
    FontFace(const FontFace&) = delete;
    ~FontFace();

    bool IsOpen() const { return font != nullptr; }
    /// Why it could not be opened; empty while it can.
    const std::string& Fault() const { return fault; }
    bool Has(char32_t character);
    /// How far the shaped text moves the pen, in shares of the font size.
    float Width(std::u32string_view text);
    Coverage Rasterize(std::u32string_view text, int fontSize);

private:
    void Open();
    void SetSize(int fontSize);
    int PixelWidth(const std::string& text);

    std::string file;
    int index;
    const char* script;
    std::u32string samples;
    std::string fault;
    TTF_Font* font = nullptr;
    int size = 0;
    bool wasTried = false;
};
