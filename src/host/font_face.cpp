#include "host/font_face.h"

#include "engine/core/log.h"
#include "engine/text/unicode.h"

#include <fmt/core.h>
#include <memory>
#include <utility>

namespace {

/// The fonts' own grid, on which every advance is a whole number.
constexpr int kMeasuringSize = 1000;

/// SDL_ttf measures and draws from the first ink to the last, which loses the pen's place where a glyph
/// reaches beyond its advance. Blanks on both sides keep it.
const std::string kMargin = "   ";

/// The inked part of a 32-bit surface, whose pen starts at `penX` on the row boundary `baseline`.
Coverage Crop(const SDL_Surface& surface, int penX, int baseline)
{
    const auto alphaAt = [&](int x, int y) {
        const auto* row = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
        return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> surface.format->Ashift);
    };
    SDL_Rect ink{};
    for (int y = 0; y < surface.h; ++y)
        for (int x = 0; x < surface.w; ++x)
            if (const SDL_Rect pixel{x, y, 1, 1}; alphaAt(x, y) > 0)
                SDL_UnionRect(&ink, &pixel, &ink);

    Coverage coverage{ink.w, ink.h, ink.x - penX, baseline - ink.y - ink.h};
    for (int y = 0; y < ink.h; ++y)
        for (int x = 0; x < ink.w; ++x)
            coverage.alpha.push_back(alphaAt(ink.x + x, ink.y + y));
    return coverage;
}

} // namespace

FontFace::FontFace(std::string file, int index, const char* script, std::u32string samples)
    : file(std::move(file)), index(index), script(script), samples(std::move(samples))
{
    TTF_Init();
}

FontFace::~FontFace()
{
    TTF_CloseFont(font);
    TTF_Quit();
}

bool FontFace::Has(char32_t character)
{
    if (!wasTried)
        Open();
    return font && TTF_GlyphIsProvided32(font, character);
}

float FontFace::Width(std::u32string_view text)
{
    SetSize(kMeasuringSize);
    const int width = PixelWidth(kMargin + EncodeUtf8(text) + kMargin) - PixelWidth(kMargin + kMargin);
    return static_cast<float>(width) / kMeasuringSize;
}

Coverage FontFace::Rasterize(std::u32string_view text, int fontSize)
{
    SetSize(fontSize);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        TTF_RenderUTF8_Blended(font, (kMargin + EncodeUtf8(text)).c_str(), {255, 255, 255, 255}),
        SDL_FreeSurface);
    if (!surface)
        return {};
    // Marks stacked above the ascent make the surface grow at the top.
    const int baseline = surface->h - TTF_FontHeight(font) + TTF_FontAscent(font);
    return Crop(*surface, PixelWidth(kMargin), baseline);
}

void FontFace::Open()
{
    wasTried = true;
    size = kMeasuringSize;
    font = TTF_OpenFontIndex(file.c_str(), size, index);
    if (!font) {
        fault = TTF_GetError();
    } else {
        // The pictures are scaled afterwards, so there is no pixel grid to fit them to.
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        TTF_SetFontScriptName(font, script);
        // A file cut short opens, and then draws every glyph blank.
        constexpr int kSampleSize = 32;
        for (const char32_t sample : samples)
            if (fault.empty() && Rasterize({&sample, 1}, kSampleSize).width == 0)
                fault = fmt::format("it draws \"{}\" blank", EncodeUtf8({&sample, 1}));
    }
    if (fault.empty())
        return;
    TTF_CloseFont(std::exchange(font, nullptr));
    Log::Error(fmt::format("Cannot read the font {}: {}", file, fault));
}

void FontFace::SetSize(int fontSize)
{
    if (std::exchange(size, fontSize) != fontSize)
        TTF_SetFontSize(font, fontSize);
}

int FontFace::PixelWidth(const std::string& text)
{
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}
